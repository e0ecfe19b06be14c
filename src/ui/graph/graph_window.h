#pragma once
// TForm3, the graph window: the picture PLOT draws on, redrawn when the window is
// resized and when the keys pan or zoom the view, saved as a picture file, copied to
// the clipboard, with the plot dialog (F5) and the plotting help (F1).
//
// The main window creates it for every document and wires it: the interpreter, the
// busy flag of the command window, SetBusy, ExecuteLine, the help-menu hook and its
// own closing flag. Its SetBusy calls ShowBusy of this window. The interpreter's host
// forwards the graph operations of host.h (Graphics, ShowGraphWindow, LockGraphics,
// UnlockGraphics, RefreshGraphics, FocusGraphWindow, SetGraphCommand,
// CreatePlotProgress) to the members of the same names.
//
// The mouse (GraphMouse): the wheel zooms about the point under the cursor, a drag
// with the left button pans, a double click returns to the plot's own view (as
// Home), and the status bar reads out the point under the cursor. The menu's
// options (GraphOptions: the legend, the palette's colours) are the main window's
// to keep.

#include <QElapsedTimer>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "foundations/str255.h"
#include "interpreter/host.h"
#include "plot/plot_navigation.h"
#include "ui/host/picture_file.h"
#include "ui/logic/graph_mouse.h"
#include "ui/logic/graph_window_rules.h"

class QAction;
class QFileDialog;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace orvanta {

class GraphPicture;
class GraphicsSurface;
class Interpreter;
class QtGraphicsSurface;
class TForm2;

class TForm3 : public QMainWindow {
  Q_OBJECT

 public:
  using BusySwitch = std::function<void(bool on)>;
  // Runs a command (Windows-1251, any length).
  using LineRunner = std::function<void(const std::string& text)>;
  // Called with the help window the graph window opens, before it is shown (the main
  // window applies its menu caption file to it).
  using HelpMenuHook = std::function<void(TForm2& helpWindow)>;
  // Shows a message box; the default is a QMessageBox. Tests answer it.
  using MessageSink = std::function<void(const QString& text)>;
  // Told when the user changes an option in the menu.
  using OptionsHook = std::function<void(const GraphOptions& options)>;

  // The help file of the plotting help, beside the executable.
  static constexpr const char* kHelpFileName = "Kestgraf.txt";

  explicit TForm3(QWidget* parent = nullptr);
  ~TForm3() override;

  // ---- Wiring by the main window -------------------------------------------------
  // Null unbinds (the main window does so when it closes).
  void SetInterpreter(Interpreter* interpreter);
  // The command window's busy flag, read here; null counts as not busy.
  void SetBusyFlag(const bool* busy) { busy_ = busy; }
  void SetBusyCallback(BusySwitch setBusy) { setBusy_ = std::move(setBusy); }
  void SetExecuteLine(LineRunner executeLine) { executeLine_ = std::move(executeLine); }
  void SetHelpMenuCallback(HelpMenuHook hook) { helpMenuHook_ = std::move(hook); }
  // The main window's closing flag; null counts as not closing.
  void SetClosingFlag(const bool* mainWindowClosing) { closing_ = mainWindowClosing; }
  // The main window's save dialog (it remembers the folder); without one a dialog
  // of this window is used.
  void SetSaveDialog(QFileDialog* dialog) { saveDialog_ = dialog; }
  void SetMessageSink(MessageSink sink) { messageSink_ = std::move(sink); }
  // The options as the settings file remembers them; the picture is redrawn.
  void SetOptions(const GraphOptions& options);
  const GraphOptions& Options() const { return options_; }
  void SetOptionsHook(OptionsHook hook) { optionsHook_ = std::move(hook); }
  // The graph window's share of SetBusy: the hourglass over the window, every
  // top-level menu item disabled and the size fixed while busy.
  void ShowBusy(bool busy);
  bool IsBusy() const { return busy_ && *busy_; }

  // ---- The graph operations the interpreter's host forwards -----------------------
  // The surface drawn on: the picture; while an SVG picture is made, the SVG's.
  GraphicsSurface* Graphics();
  // PLOT: shows the window (normal size if minimised), raises it, gives it the focus.
  void ShowGraphWindow();
  // Around one PLOT: the picture takes the control's size; shown when unlocked.
  void LockGraphics();
  void UnlockGraphics();
  // Shows what has been drawn so far, at most every kRefreshInterval milliseconds.
  void RefreshGraphics();
  static constexpr int kRefreshInterval = 30;
  // Gives the window the focus when it is visible.
  void FocusGraphWindow();
  // A new progress window of one redraw, shown over this window.
  std::unique_ptr<PlotProgress> CreatePlotProgress(bool* stopFlag);
  // The last PLOT command ("plot" and its arguments).
  void SetGraphCommand(const Str255& text) { graphCommand_ = text; }
  const Str255& GraphCommand() const { return graphCommand_; }

  // ---- The picture ----------------------------------------------------------------
  QtGraphicsSurface& Picture();
  // The picture as shown (at the screen's pixel ratio, in the window's colours).
  const QImage& PictureImage() const;
  // The picture as saved and copied: one pixel a point, white, however it is shown.
  QImage SavedImage();
  // The status bar's text: the point under the cursor.
  QString Readout() const;

  // ---- Handlers ---------------------------------------------------------------------
  void FormResize();
  // Answers whether the key was one of the view keys.
  bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
  // Answers false when the window refuses to close (busy).
  bool FormClose();
  // Saves in the format of the file name's extension; a wrong extension shows
  // kExtensionMessage and writes nothing.
  SaveResult SavePictureAs(const QString& fileName);
  void miSaveClick();
  void miPrintClick();
  void miPrinterSetupClick();
  void miQuitClick();
  void miOptionsClick();
  void miCopyClick();
  void miAboutClick();
  void miHelpClick();
  void miLegendClick();
  void miThemeColoursClick();

  // The components (object names as the menu caption file knows them).
  GraphPicture* Image1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* miFileMenu = nullptr;
  QAction* miSave = nullptr;
  QAction* miPrint = nullptr;
  QAction* miPrinterSetup = nullptr;
  QAction* miQuit = nullptr;
  QMenu* miGraphMenu = nullptr;
  QAction* miOptions = nullptr;
  QAction* miCopy = nullptr;
  QAction* miLegend = nullptr;
  QAction* miThemeColours = nullptr;
  QMenu* miHelpMenu = nullptr;
  QAction* miAbout = nullptr;
  QAction* miHelp = nullptr;
  QStatusBar* StatusBar1 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void CreateMenus();
  void ConnectMouse();
  // Sets the view, redraws it without a progress window unless the redraw is slow.
  void ShowView(const PlotView& view);
  void DragTo(QPointF position);
  void ShowReadout(QPointF position);
  // The view moved under a still cursor (a key, a resize): its point read out again.
  void RefreshReadout();
  void ApplyOptions();
  bool PlotShown() const;
  // Draws the plot again onto another surface (an SVG, a picture to save).
  void DrawOnto(GraphicsSurface& surface);
  void Redraw();
  bool MayDraw() const;
  void ShowMessage(const QString& text);
  void SetBusy(bool on);

  Interpreter* interpreter_ = nullptr;
  const bool* busy_ = nullptr;
  const bool* closing_ = nullptr;
  BusySwitch setBusy_;
  LineRunner executeLine_;
  HelpMenuHook helpMenuHook_;
  MessageSink messageSink_;
  QFileDialog* saveDialog_ = nullptr;
  GraphicsSurface* drawingTarget_ = nullptr;  // set while an SVG is drawn
  bool firstResize_ = true;
  QSize lastClientSize_;
  int lockDepth_ = 0;
  QElapsedTimer sinceRefresh_;
  // The size limits to give back when the busy state ends.
  std::optional<std::pair<QSize, QSize>> sizeLimits_;
  Str255 graphCommand_;
  GraphOptions options_;
  OptionsHook optionsHook_;
  GraphMouse mouse_;
  std::optional<QPointF> pendingDrag_;  // a drag position that came while busy
  bool releasePending_ = false;
  std::optional<QPointF> cursor_;       // over the picture
  bool quietProgress_ = false;          // the redraw follows the mouse
};

}  // namespace orvanta
