#include "compact_style.h"

#include <gtk/gtk.h>

namespace {

// Buttons, entries and the button of a drop-down list lose their vertical padding and
// minimum height. A picture button's picture fills it up to its frame; a text button keeps
// 4 px beside its text. The drop-down list's button keeps 4 px before its text and 2 px
// after its arrow, and the arrow is 12 px wide. Notebook tabs keep 1 px above and below.
const char kCompactCss[] =
    "button, entry, combobox button { min-height: 0; padding-top: 0; padding-bottom: 0; }\n"
    "button { padding-left: 0; padding-right: 0; }\n"
    "button.text-button { padding-left: 4px; padding-right: 4px; }\n"
    "combobox button { padding-left: 4px; padding-right: 2px; }\n"
    "combobox arrow { min-width: 12px; min-height: 12px; }\n"
    "notebook tab { min-height: 0; padding-top: 1px; padding-bottom: 1px; }\n";

} // namespace

void install_compact_style()
{
    static bool installed = false;
    if (installed)
        return;
    GdkScreen* screen = gdk_screen_get_default();
    if (!screen)
        return; // no display yet: nothing to style
    GtkCssProvider* provider = gtk_css_provider_new();
    gtk_css_provider_load_from_data(provider, kCompactCss, -1, nullptr);
    gtk_style_context_add_provider_for_screen(screen, GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The screen keeps its own reference for the rest of the program.
    g_object_unref(provider);
    installed = true;
}
