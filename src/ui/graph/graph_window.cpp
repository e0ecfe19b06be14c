/*
 * Shows the plot picture in a window of its own and turns menu commands, keys, mouse moves and
 * resizing into replots by the interpreter. A replot is bracketed by switching graph output and
 * the busy state on and off again, and the picture is cleared before a new view is drawn on it.
 * Drawing goes to the surface Graphics returns: the shown picture, or the temporary target
 * DrawOnto sets for saving. Events can arrive while a replot runs, so new drawing is held back
 * while IsBusy, and a drag met in that time is kept and finished afterwards.
 */
#include "ui/graph/graph_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMessageBox>
#include <QShowEvent>
#include <QStatusBar>

#include "interpreter/interpreter.h"
#include "ui/app/app_title.h"
#include "ui/app/help_files.h"
#include "ui/app/help_window.h"
#include "ui/app/window_fit.h"
#include "ui/graph/graph_picture.h"
#include "ui/graph/plot_dialog.h"
#include "ui/graph/progress_form.h"
#include "ui/host/win1251_text.h"
#include "ui/logic/graph_colours.h"
#include "ui/logic/main_menu_model.h"

namespace orvanta {

namespace {

const char* const kCaption = "Orvanta- График";
const char* const kSaveTitle = " Сохранение изображения ";
const char* const kDefaultExtension = "bmp";
const char* const kHelpMissingMessage = " Файл Kestgraf.txt не найден\r\nв каталоге программы";
const char* const kHelpCaption = "Orvanta  - Help ";
const char* const kWriteFailedMessage = " Не удалось записать файл ";
constexpr int kClientWidth = 691;
constexpr int kClientHeight = 459;
// A redraw that follows the mouse shows its progress window only when it is slow.
constexpr int kQuietProgressDelay = 500;

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

GraphKey GraphKeyOf(int key, Qt::KeyboardModifiers modifiers) {
  switch (key) {
    case Qt::Key_Home:
      return GraphKey::kHome;
    case Qt::Key_Left:
      return GraphKey::kLeft;
    case Qt::Key_Up:
      return GraphKey::kUp;
    case Qt::Key_Right:
      return GraphKey::kRight;
    case Qt::Key_Down:
      return GraphKey::kDown;
    case Qt::Key_Plus:
      // Qt gives the plus of the main keyboard and that of the keypad the same key code; only the
      // modifier tells them apart.
      return modifiers.testFlag(Qt::KeypadModifier) ? GraphKey::kKeypadPlus : GraphKey::kOther;
    case Qt::Key_Minus:
      return modifiers.testFlag(Qt::KeypadModifier) ? GraphKey::kKeypadMinus : GraphKey::kOther;
    default:
      return GraphKey::kOther;
  }
}

Rgb RgbOf(const QColor& c) {
  return {static_cast<uint8_t>(c.red()), static_cast<uint8_t>(c.green()),
          static_cast<uint8_t>(c.blue())};
}

// The drawing's colours, each readable on the palette's background.
std::array<QColor, 16> ReadablePens(const CanvasColours& colours) {
  std::array<QColor, 16> pens;
  for (int i = 0; i < 16; ++i) {
    const Rgb c = ReadableOn(RgbOf(PainterGraphicsSurface::StandardColour(i)),
                             RgbOf(colours.background), RgbOf(colours.ink));
    pens[static_cast<size_t>(i)] = QColor(c.r, c.g, c.b);
  }
  return pens;
}

}  // namespace

TForm3::TForm3(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form3");
  // CustomizeWindowHint turns off the default title bar controls, so those wanted are listed one
  // by one; a minimize button is not among them.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(Text(kCaption));
  QFont interfaceFont = font();
  interfaceFont.setPixelSize(13);
  setFont(interfaceFont);
  // The picture takes no focus, so the window itself must accept it for keyPressEvent to receive
  // the view keys.
  setFocusPolicy(Qt::StrongFocus);

  Image1 = new GraphPicture(this);
  setCentralWidget(Image1);
  CreateMenus();
  StatusBar1 = statusBar();
  StatusBar1->setObjectName("StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  ConnectMouse();
  // A main window's size includes its menu and status bars. Their heights are added so that the
  // picture gets 691 by 459, unless the fit below cuts the window.
  resize(kClientWidth,
         kClientHeight + menuBar()->sizeHint().height() + StatusBar1->sizeHint().height());
  FitToAvailableArea(*this);
}

TForm3::~TForm3() = default;

void TForm3::CreateMenus() {
  QMenuBar* bar = MainMenu1 = menuBar();
  bar->setObjectName("MainMenu1");
  auto addMenu = [bar](const char* name, const char* caption) {
    QMenu* menu = bar->addMenu(Text(caption));
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    return menu;
  };
  auto addItem = [this](QMenu* menu, const char* name, const char* caption, QKeySequence keys,
                        void (TForm3::*handler)()) {
    QAction* action = menu->addAction(Text(caption));
    action->setObjectName(name);
    action->setShortcut(keys);
    // With window scope, keys such as Ctrl+C and F1 act here only while this window is the active
    // one.
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut still reaches an item of a disabled menu: while busy nothing runs.
    connect(action, &QAction::triggered, this, [this, handler] {
      if (!IsBusy()) (this->*handler)();
    });
    return action;
  };
  miFileMenu = addMenu("miFileMenu", "&Файл");
  miSave = addItem(miFileMenu, "miSave", "&Сохранить...", QKeySequence(Qt::CTRL | Qt::Key_S),
                   &TForm3::miSaveClick);
  miPrint = addItem(miFileMenu, "miPrint", "&Печать", QKeySequence(Qt::CTRL | Qt::Key_P),
                    &TForm3::miPrintClick);
  miPrint->setVisible(false);
  miPrinterSetup = addItem(miFileMenu, "miPrinterSetup", "&Настройка печати", QKeySequence(),
                           &TForm3::miPrinterSetupClick);
  miPrinterSetup->setVisible(false);
  miQuit = addItem(miFileMenu, "miQuit", "&Выход", QKeySequence(Qt::CTRL | Qt::Key_Q),
                   &TForm3::miQuitClick);

  miGraphMenu = addMenu("miGraphMenu", "&График");
  miOptions = addItem(miGraphMenu, "miOptions", "&Опции", QKeySequence(Qt::Key_F5),
                      &TForm3::miOptionsClick);
  miCopy = addItem(miGraphMenu, "miCopy", "&Копировать", QKeySequence(Qt::CTRL | Qt::Key_C),
                   &TForm3::miCopyClick);
  miLegend = addItem(miGraphMenu, "miLegend", "&Легенда", QKeySequence(), &TForm3::miLegendClick);
  miLegend->setCheckable(true);
  miThemeColours = addItem(miGraphMenu, "miThemeColours", "&Цвета оформления", QKeySequence(),
                           &TForm3::miThemeColoursClick);
  miThemeColours->setCheckable(true);

  miHelpMenu = addMenu("miHelpMenu", "&Справка");
  miAbout = addItem(miHelpMenu, "miAbout", "&О программе", QKeySequence(Qt::SHIFT | Qt::Key_F1),
                    &TForm3::miAboutClick);
  miHelp = addItem(miHelpMenu, "miHelp", "&График", QKeySequence(Qt::Key_F1),
                   &TForm3::miHelpClick);
}

// ---- Wiring ----------------------------------------------------------------------------

void TForm3::SetInterpreter(Interpreter* interpreter) {
  interpreter_ = interpreter;
  // A drag begun on the former interpreter's plot must not go on with the new one's.
  mouse_.Release();
  // The legend switch lives in the interpreter's plot, so a newly bound interpreter has to be
  // given it again.
  if (interpreter_) interpreter_->Plot().legend = options_.legend;
}

void TForm3::SetOptions(const GraphOptions& options) {
  options_ = options;
  // setChecked does not emit triggered, so the click handlers and optionsHook_ stay silent when
  // options are set from outside.
  miLegend->setChecked(options.legend);
  miThemeColours->setChecked(options.themeColours);
  ApplyOptions();
}

void TForm3::ApplyOptions() {
  if (interpreter_) interpreter_->Plot().legend = options_.legend;
  CanvasColours colours;
  if (options_.themeColours) {
    colours.background = palette().color(QPalette::Base);
    colours.ink = palette().color(QPalette::Text);
    // Must follow the two lines above, since each pen is measured against that background and ink.
    colours.pens = ReadablePens(colours);
  }
  // Compared before the colours are set; afterwards the two would be equal.
  const bool recoloured = !(colours == Picture().Colours());
  Picture().SetCanvasColours(colours);
  // A shown plot is drawn again even when the colours are the same, because the legend may have
  // changed.
  if (PlotShown()) {
    Redraw();
  } else if (recoloured && !IsBusy()) {
    // No plot to draw again (none yet, or a failed one's report): only the colour.
    Picture().Clear();
    Image1->update();
  }
}

void TForm3::ShowBusy(bool busy) {
  setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
  Image1->setCursor(busy ? Qt::WaitCursor : Qt::CrossCursor);
  for (QAction* item : menuBar()->actions()) item->setEnabled(!busy);
  // The size is frozen while a replot runs. sizeLimits_ also marks that it is frozen: a second
  // call with busy true must not store the fixed size as the limits to restore.
  if (busy && !sizeLimits_) {
    sizeLimits_ = std::make_pair(minimumSize(), maximumSize());
    setFixedSize(size());
  } else if (!busy && sizeLimits_) {
    setMinimumSize(sizeLimits_->first);
    setMaximumSize(sizeLimits_->second);
    sizeLimits_.reset();
  }
}

void TForm3::SetBusy(bool on) {
  if (setBusy_) setBusy_(on);
}

// ---- Graph operations ------------------------------------------------------------------

GraphicsSurface* TForm3::Graphics() {
  // Set only for the length of a DrawOnto call; otherwise the shown picture is the target.
  if (drawingTarget_) return drawingTarget_;
  return &Image1->Surface();
}

void TForm3::ShowGraphWindow() {
  if (isMinimized()) showNormal();
  // While the window is hidden this corrects only its size; showEvent fits it again once it is
  // shown.
  if (!isVisible()) FitToAvailableArea(*this);
  show();
  raise();
  activateWindow();
  setFocus();
}

void TForm3::LockGraphics() {
  // Only the outermost lock may fit the picture: a change of size gives a new picture, and a
  // nested lock would lose what is already drawn.
  if (lockDepth_++ == 0) Image1->FitPicture();
}

void TForm3::UnlockGraphics() {
  // An unlock without its lock leaves the depth at 0. At -1 the next LockGraphics would not count
  // as the outermost and would skip the fitting.
  if (lockDepth_ > 0) --lockDepth_;
  Image1->update();
}

void TForm3::RefreshGraphics() {
  // Calls that come too soon after the last repaint are dropped, so frequent calls stay cheap. The
  // first one passes because the timer is not yet valid, and UnlockGraphics repaints without this
  // limit.
  if (sinceRefresh_.isValid() && sinceRefresh_.elapsed() < kRefreshInterval) return;
  Image1->update();
  sinceRefresh_.start();
}

void TForm3::FocusGraphWindow() {
  if (isVisible()) {
    activateWindow();
    setFocus();
  }
}

std::unique_ptr<PlotProgress> TForm3::CreatePlotProgress(bool* stopFlag) {
  return ShowPlotProgress(stopFlag, this, quietProgress_ ? kQuietProgressDelay : -1);
}

QtGraphicsSurface& TForm3::Picture() { return Image1->Surface(); }
const QImage& TForm3::PictureImage() const { return Image1->Image(); }

bool TForm3::PlotShown() const {
  return interpreter_ && !interpreter_->Plot().PlotFailed && interpreter_->Plot().ItemCount() > 0 &&
         !IsBusy();
}

void TForm3::DrawOnto(GraphicsSurface& surface) {
  // The interpreter must be bound, which callers make sure of through PlotShown. The target is set
  // before the replot and reset after it, so the surface need only live until this call returns.
  drawingTarget_ = &surface;
  interpreter_->SetGraphOutputActive(true);
  SetBusy(true);
  interpreter_->Replot();
  SetBusy(false);
  interpreter_->SetGraphOutputActive(false);
  drawingTarget_ = nullptr;
}

QImage TForm3::SavedImage() {
  const QtGraphicsSurface& shown = Picture();
  // Only a picture at ratio 1 in the default colours can be handed out as it is. Otherwise the
  // saved or copied image would depend on the screen's density and the desktop's theme.
  if (shown.PixelRatio() == 1 && shown.Colours() == CanvasColours{}) return shown.Image();
  const QSize size = shown.PointSize();
  if (PlotShown()) {
    QtGraphicsSurface plain(size.width(), size.height());
    DrawOnto(plain);
    return plain.Image();
  }
  // A failed plot's report cannot be drawn again: its pixels, brought to the size.
  QImage image = shown.Image().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // A picture of 691 by 459 points at ratio 2 holds 1382 by 918 pixels. Scaled to 691 by 459 it
  // has one pixel for each point, so its ratio must say 1.
  image.setDevicePixelRatio(1);
  return image;
}

// ---- Resizing and keys -----------------------------------------------------------------

bool TForm3::MayDraw() const {
  // Unlike PlotShown this accepts a plot without items, so keys and mouse can still act on it.
  return interpreter_ && !interpreter_->Plot().PlotFailed && !IsBusy();
}

void TForm3::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm3::FormResize() {
  GraphResizeState state;
  state.firstResize = firstResize_;
  // Compared with the picture's size at the last Redraw, so an event that leaves the picture as
  // large as it was can be told apart.
  state.sizeChanged = Image1->size() != lastClientSize_;
  state.interpreterBound = interpreter_ != nullptr;
  state.plotFailed = interpreter_ && interpreter_->Plot().PlotFailed;
  state.pictureExists = Image1 != nullptr;
  state.mainWindowClosing = closing_ && *closing_;
  state.busy = IsBusy();
  if (RedrawOnResize(state)) Redraw();
}

// Needs a bound interpreter: ApplyOptions checks that through PlotShown, while FormResize leaves
// it to RedrawOnResize by way of interpreterBound.
void TForm3::Redraw() {
  QtGraphicsSurface& surface = Image1->Surface();
  // Fitting comes first because it may replace the picture. The clear is still needed, since a
  // picture that already fits keeps its old drawing.
  Image1->FitPicture();
  surface.Clear();
  surface.SetColor(0);
  interpreter_->SetGraphOutputActive(true);
  SetBusy(true);
  interpreter_->Replot();
  SetBusy(false);
  firstResize_ = false;
  lastClientSize_ = Image1->size();
  interpreter_->SetGraphOutputActive(false);
  Image1->update();
  // The point under a resting cursor may now have other coordinates.
  RefreshReadout();
}

void TForm3::keyPressEvent(QKeyEvent* event) {
  if (FormKeyDown(event->key(), event->modifiers())) {
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool TForm3::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
  if (!MayDraw()) return false;
  interpreter_->SetGraphOutputActive(true);
  const std::optional<GraphViewChange> change = ViewChangeOf(GraphKeyOf(key, modifiers));
  // A key that stands for no view change draws nothing and is reported as unhandled, so
  // keyPressEvent passes it to the base class.
  if (change) {
    SetBusy(true);
    Image1->Surface().Clear();
    interpreter_->ChangeGraphView(*change);
    interpreter_->SetGraphOutputActive(false);
    SetBusy(false);
    Image1->update();
    RefreshReadout();
  }
  interpreter_->SetGraphOutputActive(false);
  return change.has_value();
}

// ---- The mouse ---------------------------------------------------------------------------

void TForm3::ConnectMouse() {
  connect(Image1, &GraphPicture::WheelTurned, this, [this](QPointF position, int angleDelta) {
    if (!MayDraw()) return;
    if (const std::optional<PlotView> view =
            mouse_.Wheel(interpreter_->Plot(), position.x(), position.y(), angleDelta)) {
      ShowView(*view);
    }
    // Comes after the view change, so the readout gives the coordinates of the new view.
    ShowReadout(position);
  });
  connect(Image1, &GraphPicture::LeftPressed, this, [this](QPointF position) {
    if (MayDraw()) mouse_.Press(interpreter_->Plot(), position.x(), position.y());
  });
  connect(Image1, &GraphPicture::CursorMoved, this, [this](QPointF position, bool leftHeld) {
    cursor_ = position;
    if (leftHeld && mouse_.Dragging()) {
      if (IsBusy()) {
        pendingDrag_ = position;  // drawn when the redraw in progress ends
      } else {
        DragTo(position);
      }
    }
    ShowReadout(position);
  });
  connect(Image1, &GraphPicture::LeftReleased, this, [this](QPointF position) {
    if (!mouse_.Dragging()) return;
    if (IsBusy()) {
      // The drag cannot end while a replot runs. The last position is kept, and DragTo draws it
      // before it releases the mouse.
      pendingDrag_ = position;
      releasePending_ = true;
      return;
    }
    DragTo(position);
    mouse_.Release();
  });
  connect(Image1, &GraphPicture::DoubleClicked, this, [this] {
    // Ends any drag left from the first click, so that the release following the double click does
    // not shift the view Home has just set.
    mouse_.Release();
    FormKeyDown(Qt::Key_Home, Qt::NoModifier);
  });
  connect(Image1, &GraphPicture::CursorLeft, this, [this] {
    cursor_.reset();
    StatusBar1->clearMessage();
  });
}

void TForm3::DragTo(QPointF position) {
  std::optional<QPointF> next = position;
  while (next) {
    const QPointF at = *next;
    // Emptied before drawing, so that only a position arriving during this pass leads to another.
    // If the cursor reaches 10, 20 and 30 while 5 is being drawn, each overwrites the one before
    // and the next pass goes straight to 30.
    pendingDrag_.reset();
    // Tested in each pass, because the replot of the pass before may have failed.
    if (!MayDraw()) break;
    if (const std::optional<PlotView> view = mouse_.Drag(interpreter_->Plot(), at.x(), at.y()))
      ShowView(*view);
    next = pendingDrag_;
  }
  // Done after the loop, also when it was left early, so a release that came during a replot still
  // ends the drag.
  if (releasePending_) {
    releasePending_ = false;
    mouse_.Release();
  }
}

void TForm3::ShowView(const PlotView& view) {
  view.ApplyTo(interpreter_->Plot());
  // The grid's box leaves the picture's outer row and column as they are, and a curve's
  // wide pen reaches them: the picture of the view before must not stay there.
  Image1->Surface().Clear();
  interpreter_->SetGraphOutputActive(true);
  SetBusy(true);
  // CreatePlotProgress reads this flag when it is asked for a progress window during the replot,
  // so it has to be set around that call.
  quietProgress_ = true;
  interpreter_->Replot();
  quietProgress_ = false;
  SetBusy(false);
  interpreter_->SetGraphOutputActive(false);
  Image1->update();
}

void TForm3::ShowReadout(QPointF position) {
  if (!interpreter_ || interpreter_->Plot().PlotFailed) {
    StatusBar1->clearMessage();
    return;
  }
  StatusBar1->showMessage(
      Win1251ToQString(Str255(GraphReadout(interpreter_->Plot(), position.x(), position.y()))));
}

void TForm3::RefreshReadout() {
  if (cursor_) ShowReadout(*cursor_);
}

QString TForm3::Readout() const { return StatusBar1->currentMessage(); }

// ---- On the screen -----------------------------------------------------------------------

void TForm3::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimized window is
  // restored; the window then keeps the place it had.
  if (!event->spontaneous()) FitToAvailableArea(*this);
}

void TForm3::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Without theme colours the picture does not depend on the palette and needs no new drawing.
  if (event->type() == QEvent::PaletteChange && options_.themeColours) ApplyOptions();
}

// ---- Closing -----------------------------------------------------------------------------

void TForm3::closeEvent(QCloseEvent* event) {
  if (FormClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

bool TForm3::FormClose() {
  // Closing is refused during a replot, which still works with the items that ClearItems removes.
  if (IsBusy()) return false;
  if (interpreter_) {
    interpreter_->Plot().ClearItems();
    interpreter_->SetGraphOutputActive(false);
  }
  return true;
}

// ---- Menu commands -------------------------------------------------------------------

void TForm3::ShowMessage(const QString& text) {
  // A sink takes the place of the message box and gets the text unchanged, CR LF included.
  if (messageSink_) {
    messageSink_(text);
    return;
  }
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox::information(this, ApplicationTitle(), shown);
}

SaveResult TForm3::SavePictureAs(const QString& fileName) {
  VectorPainting vectors;
  // Stays empty when there is no plot to draw again, for example after a failed one;
  // SavePictureFile then has just the image to work from.
  if (PlotShown()) vectors = [this](GraphicsSurface& surface) { DrawOnto(surface); };
  const SaveResult result = SavePictureFile(SavedImage(), fileName, vectors);
  switch (result) {
    case SaveResult::kSaved:
      break;
    case SaveResult::kUnknownExtension:
      ShowMessage(Text(kExtensionMessage));
      break;
    case SaveResult::kWriteFailed:
      ShowMessage(Text(kWriteFailedMessage) + QDir::toNativeSeparators(fileName));
      break;
  }
  return result;
}

void TForm3::miSaveClick() {
  QFileDialog ownDialog(this);
  // A dialog supplied through saveDialog_ is used instead of the window's own and gets the same
  // settings.
  QFileDialog& dialog = saveDialog_ ? *saveDialog_ : ownDialog;
  dialog.setWindowTitle(Text(kSaveTitle));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Qt adds this to a name typed without an extension, so "plot" becomes plot.bmp.
  dialog.setDefaultSuffix(Text(kDefaultExtension));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setNameFilter(QString::fromStdString(PictureSaveDialogFilter()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  SavePictureAs(dialog.selectedFiles().first());
}

void TForm3::miPrintClick() { ShowMessage(Text(kNotImplementedMessage)); }

void TForm3::miPrinterSetupClick() { ShowMessage(Text(kNotImplementedMessage)); }

void TForm3::miQuitClick() { close(); }

void TForm3::miOptionsClick() {
  TForm4 dialog(executeLine_, this);
  // Owned by this window but centred on the main window, as the main window's own
  // plot dialog is.
  if (const QWidget* mainWindow = parentWidget()) {
    // The centring below uses the dialog's size, which is not settled until its layout has been
    // applied.
    dialog.adjustSize();
    dialog.move(mainWindow->frameGeometry().center() - dialog.rect().center());
  }
  dialog.exec();
}

void TForm3::miCopyClick() { QGuiApplication::clipboard()->setImage(SavedImage()); }

void TForm3::miLegendClick() {
  // Qt flips the tick before it emits triggered, so isChecked already gives the new state.
  options_.legend = miLegend->isChecked();
  ApplyOptions();
  if (optionsHook_) optionsHook_(options_);
}

void TForm3::miThemeColoursClick() {
  options_.themeColours = miThemeColours->isChecked();
  ApplyOptions();
  if (optionsHook_) optionsHook_(options_);
}

void TForm3::miAboutClick() {
  if (interpreter_) interpreter_->ExecuteCommandLine(Str255("about"));
}

void TForm3::miHelpClick() {
  const QString path = FindHelpFile(kHelpFileName);
  if (path.isEmpty()) {
    ShowMessage(Text(kHelpMissingMessage));
    return;
  }
  TForm2 help(this);
  help.setWindowTitle(Text(kHelpCaption));
  help.LoadFile(path);
  // Runs before exec, which does not return until the help window is closed.
  if (helpMenuHook_) helpMenuHook_(help);
  help.exec();
}

}  // namespace orvanta
