// The image test frame: layout, loading a picture through its file dialog, zoom in and
// out with re-centring, the picture drawn centred and scaled, failures keep the picture.
#include "image_zoom.h"
#include "harness.h"
#include "testframe.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/sizer.h>

#include <algorithm>

using namespace th;

namespace {

class TestFrame : public WindowTest
{
protected:
    TempDir tmp;
    testframe* f = nullptr;
    BufferedBitmap* c = nullptr;

    void SetUp() override
    {
        WindowTest::SetUp();
        f = new testframe(nullptr, wxID_ANY);
        f->Show();
        c = f->bitmap;
        pump(3);
    }

    wxButton* button(const char* label)
    {
        for (wxWindow* w : f->GetChildren())
            if (auto* b = dynamic_cast<wxButton*>(w))
                if (b->GetLabel() == wxString::FromUTF8(label))
                    return b;
        ADD_FAILURE() << "no button " << label;
        return nullptr;
    }

    // A picture whose left half is red and right half blue.
    wxString picture(const char* name, int w, int h)
    {
        wxImage img(w, h);
        img.SetRGB(wxRect(0, 0, w / 2, h), 255, 0, 0);
        img.SetRGB(wxRect(w / 2, 0, w - w / 2, h), 0, 0, 255);
        const wxString path = tmp.sub(name);
        EXPECT_TRUE(img.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }

    void load(const wxString& path)
    {
        dialogs().answer_file(path);
        click(button("Load Image..."));
        pump(3);
    }

    void zoom(bool in, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            click(button(in ? "Zoom In" : "Zoom Out"));
        pump(3);
    }

    wxImage shot() { return capture(c); }
};

bool red(const wxImage& img, int x, int y) { return img.GetRed(x, y) > 200 && img.GetBlue(x, y) < 60; }
bool blue(const wxImage& img, int x, int y) { return img.GetBlue(x, y) > 200 && img.GetRed(x, y) < 60; }

// The width of the red run and of the blue run along row y, and where the red starts.
struct PixelRun {
    int redStart = -1, redWidth = 0, blueWidth = 0;
};
PixelRun row(const wxImage& img, int y)
{
    PixelRun r;
    for (int x = 0; x < img.GetWidth(); ++x) {
        if (red(img, x, y)) {
            if (r.redStart < 0)
                r.redStart = x;
            ++r.redWidth;
        } else if (blue(img, x, y)) {
            ++r.blueWidth;
        }
    }
    return r;
}

TEST_F(TestFrame, Layout)
{
    EXPECT_EQ(s8(f->GetName()), "id");
    EXPECT_EQ(s8(f->GetTitle()), "");
    EXPECT_TRUE(f->image.IsOk() == false) << "no image at first";
    EXPECT_EQ(c->GetParent(), f);
    EXPECT_EQ(c->GetBitmap().GetSize(), wxSize(1, 1));
    EXPECT_EQ(c->zoom_level(), 0);
    EXPECT_EQ(c->GetZoomMultiplier(), 1.0);
    EXPECT_TRUE(c->HasFlag(wxHSCROLL) && c->HasFlag(wxVSCROLL) && c->HasFlag(wxFULL_REPAINT_ON_RESIZE));
    int rx = 0, ry = 0;
    c->GetScrollPixelsPerUnit(&rx, &ry);
    EXPECT_EQ(rx, 10);
    EXPECT_EQ(ry, 10);
    // The canvas fills the frame above a row of three buttons at the right.
    wxButton* load = button("Load Image...");
    wxButton* in = button("Zoom In");
    wxButton* out = button("Zoom Out");
    ASSERT_TRUE(load && in && out);
    EXPECT_LT(load->GetRect().GetRight(), in->GetRect().GetLeft());
    EXPECT_LT(in->GetRect().GetRight(), out->GetRect().GetLeft());
    EXPECT_GT(load->GetRect().GetTop(), c->GetRect().GetBottom());
    EXPECT_EQ(c->GetRect().GetLeft(), 10);
    EXPECT_EQ(c->GetRect().GetTop(), 10);
    EXPECT_EQ(f->GetClientSize().x - out->GetRect().GetRight() - 1, 10);
    EXPECT_GE(c->GetSize().x, 500);
    EXPECT_GE(c->GetSize().y, 300);
    EXPECT_EQ(f->GetClientSize(), f->GetSizer()->GetMinSize()) << "fitted to its sizer";
}

// A picture smaller than the view is centred; zooming scales it; a second picture keeps
// the zoom level.
TEST_F(TestFrame, LoadCentreAndZoom)
{
    load(picture("small.png", 100, 100));
    ASSERT_EQ(dialogs().shown.size(), 1u);
    EXPECT_EQ(dialogs().shown[0].kind, "file");
    EXPECT_EQ(dialogs().shown[0].message_utf8(), "Open Image");
    ASSERT_EQ(c->GetBitmap().GetSize(), wxSize(100, 100));
    EXPECT_EQ(f->image.GetSize(), wxSize(100, 100));

    wxImage img = shot();
    const wxSize v = c->GetVirtualSize();
    const wxPoint at = imgzoom::centred_origin(v, wxSize(100, 100));
    EXPECT_EQ(v, c->GetClientSize()) << "the virtual area is never smaller than the view";
    PixelRun r = row(img, at.y + 50);
    EXPECT_EQ(r.redStart, at.x);
    EXPECT_EQ(r.redWidth, 50);
    EXPECT_EQ(r.blueWidth, 50);
    EXPECT_FALSE(red(img, at.x + 10, at.y - 2));
    EXPECT_TRUE(red(img, at.x + 10, at.y + 1));

    zoom(true, 2);
    EXPECT_EQ(c->zoom_level(), 2);
    EXPECT_DOUBLE_EQ(c->GetZoomMultiplier(), 1.21);
    EXPECT_EQ(c->scaled_size(), wxSize(121, 121));
    img = shot();
    const wxPoint at2 = imgzoom::centred_origin(c->GetVirtualSize(), wxSize(121, 121));
    r = row(img, at2.y + 60);
    EXPECT_NEAR(r.redStart, at2.x, 1);
    EXPECT_NEAR(r.redWidth + r.blueWidth, 121, 2);

    // A second picture is shown at 1.21 at once.
    load(picture("second.png", 200, 60));
    EXPECT_EQ(c->zoom_level(), 2);
    EXPECT_EQ(c->scaled_size(), wxSize(242, 72));
    img = shot();
    const wxPoint at3 = imgzoom::centred_origin(c->GetVirtualSize(), wxSize(242, 72));
    r = row(img, at3.y + 36);
    EXPECT_NEAR(r.redStart, at3.x, 1);
    EXPECT_NEAR(r.redWidth, 121, 2);
    EXPECT_NEAR(r.blueWidth, 121, 2);

    // Below natural size.
    zoom(false, 3);
    EXPECT_EQ(c->zoom_level(), -1);
    EXPECT_EQ(c->scaled_size(), wxSize(181, 54));
    r = row(shot(), imgzoom::centred_origin(c->GetVirtualSize(), wxSize(181, 54)).y + 27);
    EXPECT_NEAR(r.redWidth + r.blueWidth, 181, 2);
}

// A picture larger than the view: the virtual area is the scaled size, and each zoom
// scrolls by the move of the view's middle, in whole scroll units.
TEST_F(TestFrame, ZoomKeepsTheMiddle)
{
    load(picture("large.png", 2000, 1000));
    ASSERT_EQ(c->GetVirtualSize(), wxSize(2000, 1000));
    c->Scroll(50, 30);
    pump(3);
    const wxSize client = c->GetClientSize();
    const wxPoint p = c->CalcUnscrolledPosition(wxPoint(client.x / 2, client.y / 2));
    ASSERT_EQ(p, wxPoint(500 + client.x / 2, 300 + client.y / 2));
    zoom(true);
    EXPECT_EQ(c->GetVirtualSize(), wxSize(2200, 1100));
    const wxPoint moved = imgzoom::zoomed_centre(p, true) - p;
    int sx = 0, sy = 0;
    c->GetViewStart(&sx, &sy);
    EXPECT_EQ(sx, 50 + moved.x / 10);
    EXPECT_EQ(sy, 30 + moved.y / 10);

    const wxPoint q = c->CalcUnscrolledPosition(wxPoint(client.x / 2, client.y / 2));
    zoom(false);
    EXPECT_EQ(c->GetVirtualSize(), wxSize(2000, 1000));
    const wxPoint back = imgzoom::zoomed_centre(q, false) - q;
    int tx = 0, ty = 0;
    c->GetViewStart(&tx, &ty);
    EXPECT_EQ(tx, sx + back.x / 10);
    EXPECT_EQ(ty, sy + back.y / 10);

    // Drawn from the scrolled position: the boundary between red and blue lies at
    // virtual x 1000.
    const PixelRun r = row(shot(), 10);
    EXPECT_NEAR(r.redWidth, std::min(std::max(1000 - tx * 10, 0), client.x), 1);
}

// However often "Zoom In" is pressed, the scaled picture stays within its bounds.
TEST_F(TestFrame, ZoomBounded)
{
    load(picture("bound.png", 400, 200));
    for (int i = 0; i < 150; ++i)
        click(button("Zoom In"));
    pump(3);
    const int top = c->zoom_level();
    EXPECT_LT(top, 150);
    EXPECT_LE(c->scaled_size().x, imgzoom::kMaxSide);
    EXPECT_EQ(c->GetVirtualSize(), c->scaled_size());
    EXPECT_TRUE(blue(shot(), 5, 5) || red(shot(), 5, 5)) << "still drawn";
    zoom(true);
    EXPECT_EQ(c->zoom_level(), top);
}

TEST_F(TestFrame, CancelAndFailedLoadKeepThePicture)
{
    load(picture("keep.png", 100, 100));
    zoom(true);
    const wxImage before = shot();
    const wxPoint view = c->CalcUnscrolledPosition(wxPoint(0, 0));

    dialogs().cancel_file();
    click(button("Load Image..."));
    pump(3);
    EXPECT_EQ(dialogs().shown.size(), 2u);
    EXPECT_EQ(c->GetBitmap().GetSize(), wxSize(100, 100));

    const wxString junk = tmp.sub("broken.png");
    write_text(junk, "not a picture");
    load(junk);
    ASSERT_EQ(dialogs().shown.size(), 4u);
    const ShownDialog& d = dialogs().shown[3];
    EXPECT_EQ(d.kind, "message");
    EXPECT_EQ(d.message_utf8(), "Failed to load image");
    EXPECT_EQ(d.caption_utf8(), "Error");
    EXPECT_TRUE(d.style & wxICON_ERROR);
    EXPECT_EQ(c->GetBitmap().GetSize(), wxSize(100, 100));
    EXPECT_EQ(f->image.GetSize(), wxSize(100, 100));
    EXPECT_EQ(c->zoom_level(), 1);
    EXPECT_EQ(c->CalcUnscrolledPosition(wxPoint(0, 0)), view);
    const wxImage after = shot();
    ASSERT_EQ(after.GetSize(), before.GetSize());
    EXPECT_TRUE(std::equal(before.GetData(), before.GetData() + before.GetWidth() * before.GetHeight() * 3,
                           after.GetData()));
    EXPECT_TRUE(log().errors.empty());
}

} // namespace
