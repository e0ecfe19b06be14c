#pragma once
// The graph window's rules without a window: when a resize redraws the picture, which
// keys change the view, the save dialog's filter and message, and the options of
// its menu.

#include <optional>
#include <string>
#include <string_view>

#include "plot/plotter.h"

namespace orvanta {

// What a resize of the graph window finds.
struct GraphResizeState {
  bool firstResize = false;       // no redraw has happened yet
  bool sizeChanged = false;       // the client size differs from the last redraw's
  bool interpreterBound = false;
  bool plotFailed = false;        // the last PLOT stopped with an error
  bool pictureExists = false;
  bool mainWindowClosing = false;
  bool busy = false;              // a command, a program or a redraw is running
};

// The first resize redraws, later ones only when the size changed; never after a PLOT
// that failed, while busy or while the main window closes.
bool RedrawOnResize(const GraphResizeState& state);

// The keys of the graph window, told apart by the window: the plus and minus of the
// numeric keypad are not those of the main keyboard.
enum class GraphKey { kHome, kLeft, kUp, kRight, kDown, kKeypadPlus, kKeypadMinus, kOther };

// The view change of a key; none for the keys that change nothing.
std::optional<GraphViewChange> ViewChangeOf(GraphKey key);

// The save dialog's filter of the graph picture (description|pattern pairs), and the
// formats offered after it.
inline constexpr std::string_view kPictureSaveFilter =
    "Bitmap-files(*.bmp)|*.bmp|jpeg-files(*.jpg)  |*.jpg|Metafiles(*.emf)   |*.emf|";
inline constexpr std::string_view kExtraPictureFilter =
    "PNG-files(*.png)|*.png|SVG-files(*.svg)|*.svg|";
inline constexpr std::string_view kPdfPictureFilter = "PDF-files(*.pdf)|*.pdf|";
// All of them in the syntax of the toolkit's file dialogs.
std::string PictureSaveDialogFilter();

// The message for a file name whose extension names no format (UTF-8): it names
// every format that can be saved.
inline constexpr std::string_view kExtensionMessage =
    " Задайте расширение  bmp или jpg или emf или png или svg или pdf";

// The options of the graph window's menu, kept in the settings file.
struct GraphOptions {
  bool legend = false;        // each curve's formula in its colour
  bool themeColours = false;  // the picture in the window's palette, not white
  bool operator==(const GraphOptions&) const = default;
};

}  // namespace orvanta
