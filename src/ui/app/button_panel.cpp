/*
 * Builds a floating window with a grid of buttons cut from a template and hands the clicked
 * button's text to a callback. CreatePanel constructs the panel, Build fills it and fixes its
 * size, and PlaceBesideOwner then uses that size, so their order matters. A button, its tag and
 * its entry in texts_ share one index, by which SuperProc finds the text. The menu item is checked
 * on creation and unchecked both on closing and on destruction.
 */
#include "ui/app/button_panel.h"

#include <QAction>
#include <QCloseEvent>
#include <QEnterEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace orvanta {

namespace {

// The button's index, as the click handler finds its text.
const char* const kTagProperty = "tag";

QString FromUtf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A flat button that shows its frame while the mouse is over it (and while it is held),
// so that the pointer's target is seen before the click.
class PanelButton : public QPushButton {
 public:
  PanelButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setFlat(true);
    // With this attribute Qt repaints the button as the mouse enters and leaves.
    setAttribute(Qt::WA_Hover);
  }

 protected:
  void enterEvent(QEnterEvent* event) override {
    setFlat(false);
    QPushButton::enterEvent(event);
  }
  void leaveEvent(QEvent* event) override {
    setFlat(true);
    QPushButton::leaveEvent(event);
  }
};

}  // namespace

// The owner is also the Qt parent, so a panel still open when the owner is destroyed goes with it.
TButtonPanel::TButtonPanel(QWidget* owner, QAction* menuItem, PanelCallback callback)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                         Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::WindowDoesNotAcceptFocus),
      callback_(std::move(callback)),
      menuItem_(menuItem) {
  setObjectName(QStringLiteral("ButtonPanel"));
  // A click on a button leaves the keyboard with the command window, where the
  // pasted text goes and the user goes on typing.
  setAttribute(Qt::WA_ShowWithoutActivating);
  // Closed by its title bar, the panel is destroyed.
  setAttribute(Qt::WA_DeleteOnClose);
}

TButtonPanel* TButtonPanel::CreatePanel(QWidget* owner, QAction* menuItem, PanelCallback callback,
                                        int columns, int rows, int count, bool shortCaptions,
                                        const QString& templateText, const QString& caption) {
  auto* panel = new TButtonPanel(owner, menuItem, std::move(callback));
  panel->setWindowTitle(caption);
  panel->Build(columns, rows, count, shortCaptions, templateText);
  if (menuItem) {
    menuItem->setCheckable(true);
    menuItem->setChecked(true);
  }
  panel->PlaceBesideOwner();
  panel->show();
  return panel;
}

TButtonPanel* TButtonPanel::CreatePanel(QWidget* owner, QAction* menuItem, PanelCallback callback,
                                        PanelKind kind, const QString& caption) {
  const PanelDefinition& d = PanelDefinitionOf(kind);
  const QString templateText = QString::fromUtf8(
      d.templateText.data(), static_cast<qsizetype>(d.templateText.size()));
  // The template is cut here only to count its items; Build cuts it again. The count matches the
  // items, so no button lacks one and no item is dropped.
  const int count = static_cast<int>(CutTemplate(d.templateText, true).size());
  return CreatePanel(owner, menuItem, std::move(callback), d.columns, d.rows, count, true,
                     templateText, caption);
}

void TButtonPanel::Build(int columns, int rows, int count, bool shortCaptions,
                         const QString& templateText) {
  const QByteArray utf8 = templateText.toUtf8();
  const std::vector<PanelItem> items =
      CutTemplate(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())),
                  shortCaptions);
  count = std::max(count, 0);
  int widest = 0;
  for (int k = 0; k < count; ++k) {
    // With count 5 and 3 items, buttons 3 and 4 get an empty item; with count 3 and 5 items, the
    // last two are ignored.
    const PanelItem item = k < static_cast<int>(items.size()) ? items[static_cast<size_t>(k)]
                                                              : PanelItem{};
    QPushButton* button = new PanelButton(FromUtf8(item.caption), this);
    // The keyboard stays with the command window.
    button->setFocusPolicy(Qt::NoFocus);
    button->setProperty(kTagProperty, k);
    connect(button, &QPushButton::clicked, this, [this, button] { SuperProc(button); });
    buttons_.push_back(button);
    texts_.push_back(FromUtf8(item.text));
    // The geometry needs the widest caption, so the buttons are placed in a second loop, after all
    // have been measured.
    widest = std::max(widest, button->fontMetrics().horizontalAdvance(button->text()));
  }
  // A panel without buttons still needs font measures for its geometry and takes them from its own
  // font.
  const QFontMetrics metrics =
      buttons_.empty() ? fontMetrics() : buttons_.front()->fontMetrics();
  geometry_ = ComputePanelGeometry(columns, rows, metrics.height(), widest,
                                   metrics.horizontalAdvance(QLatin1Char('A')));
  for (int k = 0; k < count; ++k) {
    const PanelRect r = geometry_.ButtonRect(k);
    buttons_[static_cast<size_t>(k)]->setGeometry(r.left, r.top, r.width, r.height);
  }
  // This also resizes the window at once, so width() and height() are right in PlaceBesideOwner,
  // before the panel is shown.
  setFixedSize(geometry_.clientWidth, geometry_.clientHeight);
}

void TButtonPanel::PlaceBesideOwner() {
  QWidget* owner = parentWidget();
  if (!owner) return;
  // Panels opened at start-up come before their owner is on the screen: they move
  // beside it when it is shown.
  if (!owner->isVisible()) {
    owner->installEventFilter(this);
    return;
  }
  auto rectOf = [](const QRect& r) { return PanelRect{r.x(), r.y(), r.width(), r.height()}; };
  // Only visible panels take up room. Their frame geometry is used, which includes the title bar,
  // so that the title bars count as occupied too.
  std::vector<PanelRect> open;
  for (TButtonPanel* other : owner->findChildren<TButtonPanel*>(Qt::FindDirectChildrenOnly))
    if (other != this && other->isVisible()) open.push_back(rectOf(other->frameGeometry()));
  const QScreen* screen = owner->screen();
  // Without a screen to ask, an area of 65536 by 65536 pixels stands in for the available one.
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
  const PanelRect place = PlacePanel(rectOf(owner->frameGeometry()), open, width(), height(),
                                     rectOf(available));
  move(place.left, place.top);
}

TButtonPanel::~TButtonPanel() {
  // menuItem_ is a QPointer: it is null if the action was destroyed before the panel.
  if (menuItem_) menuItem_->setChecked(false);
}

void TButtonPanel::SuperProc(QPushButton* button) {
  if (!callback_ || !button) return;
  bool ok = false;
  const int k = button->property(kTagProperty).toInt(&ok);
  // A button without the tag property makes ok false, and an index outside texts_ is refused as
  // well; in both cases the callback is not called.
  if (!ok || k < 0 || k >= static_cast<int>(texts_.size())) return;
  callback_(texts_[static_cast<size_t>(k)]);
}

void TButtonPanel::OnFormClose() { close(); }

void TButtonPanel::closeEvent(QCloseEvent* event) {
  if (menuItem_) menuItem_->setChecked(false);
  QWidget::closeEvent(event);
}

bool TButtonPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Show) {
    // The move happens once: a filter left in place would pull the panel back beside the owner
    // each time the owner is hidden and shown again. Qt marks the owner visible before sending
    // Show, so PlaceBesideOwner does not install the filter anew.
    watched->removeEventFilter(this);
    PlaceBesideOwner();
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orvanta
