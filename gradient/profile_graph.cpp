/*
 * Draws the longitudinal profile graph into any wxDC. Each drawing function first checks drawable,
 * then builds a Mapping from the line and the drawing size through make_mapping. It joins
 * consecutive points and skips any segment with an end that does not map to a pixel. The axes come
 * from axes(), which supplies the segments and the rotated labels.
 */
#include "profile_graph.h"

#include "datastore.h"
#include "profile.h"

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/pen.h>

using namespace datastore;

namespace profile {

namespace {

// A point of the line in pixels; false when it cannot be drawn (a value not finite).
bool point(const Mapping& m, const arma::mat& line, arma::uword row, wxPoint& p)
{
    // The && stops early: when the x value cannot be drawn, y is not converted.
    return to_pixel(m.x(line.at(row, LN_STATIONING)), p.x) && to_pixel(m.y(line.at(row, LN_ELEVATION)), p.y);
}

void draw_between(wxDC& dc, const Mapping& m, const arma::mat& line, arma::uword from, arma::uword to)
{
    wxPoint a, b;
    if (point(m, line, from, a) && point(m, line, to, b))
        dc.DrawLine(a, b);
}

} // namespace

bool drawable(const arma::mat& line) { return line.n_rows > 0 && line.n_cols > LN_STATIONING; }

void clear(wxDC& dc, const wxColour& background)
{
    dc.SetBackground(wxBrush(background));
    dc.Clear();
}

void draw_axes(wxDC& dc, const arma::mat& line, const wxSize& size)
{
    const Axes a = axes(line, size);
    dc.SetPen(*wxBLACK_PEN);
    for (const Segment& s : a.lines)
        dc.DrawLine(s.x1, s.y1, s.x2, s.y2);
    dc.SetFont(wxFont(wxFontInfo(8).Bold()));
    dc.SetTextForeground(*wxBLACK);
    // Transparent mode keeps the rotated labels from painting a background box over the axes.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const Label& l : a.labels)
        dc.DrawRotatedText(l.text, l.x, l.y, l.angle);
}

void draw_profile(wxDC& dc, const arma::mat& line, const wxSize& size)
{
    if (!drawable(line))
        return;
    const Mapping m = make_mapping(line, size);
    dc.SetPen(wxPen(wxColour(0, 0, 255), 2, wxPENSTYLE_SOLID));
    // Writing i + 1 < n_rows avoids unsigned wrap-around, so a line of one row draws nothing.
    for (arma::uword i = 0; i + 1 < line.n_rows; ++i)
        draw_between(dc, m, line, i, i + 1);
}

void draw_segments(wxDC& dc, const arma::mat& line, const std::vector<arma::uword>& ends, const wxSize& size)
{
    if (!drawable(line))
        return;
    const Mapping m = make_mapping(line, size);
    dc.SetPen(wxPen(wxColour(0, 255, 0), 3, wxPENSTYLE_SOLID));
    // An end of 0 has no point before it, and ends at or past n_rows do not exist; both are
    // skipped. With 5 rows and ends {0, 3, 7}, only the segment from row 2 to row 3 is drawn.
    for (arma::uword i : ends)
        if (i >= 1 && i < line.n_rows)
            draw_between(dc, m, line, i - 1, i);
}

} // namespace profile
