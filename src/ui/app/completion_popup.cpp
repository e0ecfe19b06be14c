/*
 * Shows completion candidates as a two-column popup tree and turns keys and clicks either into a
 * choice or into more typing in the editor. ShowCandidates keeps the candidates in the same order
 * as the rows, so a row index is also the index of its candidate, and Choose relies on this to
 * hand the right one to OnChosen. A key the list has no use for hides it and is replayed into the
 * editor; OnTextKey then lets the owner open the list again.
 */
#include "ui/app/completion_popup.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>

namespace orvanta {

namespace {

constexpr int kVisibleRows = 10;
constexpr int kNameColumn = 0;
constexpr int kDescriptionColumn = 1;
// In pixels; a longer description does not widen the popup further.
constexpr int kWidestDescription = 520;

}  // namespace

CompletionPopup::CompletionPopup(QWidget* editor) : QTreeWidget(editor), editor_(editor) {
  setObjectName(QStringLiteral("CompletionPopup"));
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
  setColumnCount(2);
  setHeaderHidden(true);
  setRootIsDecorated(false);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setFocusPolicy(Qt::StrongFocus);
  header()->setSectionResizeMode(kNameColumn, QHeaderView::ResizeToContents);
  header()->setStretchLastSection(true);
  connect(this, &QTreeWidget::itemClicked, this, [this] { Choose(); });
}

void CompletionPopup::ShowCandidates(const std::vector<CompletionCandidate>& candidates,
                                     const QPoint& globalPosition) {
  candidates_ = candidates;
  clear();
  for (const CompletionCandidate& candidate : candidates_) {
    auto* item = new QTreeWidgetItem(this);
    item->setText(kNameColumn, QString::fromStdString(candidate.name));
    item->setText(kDescriptionColumn, QString::fromStdString(candidate.description));
    item->setForeground(kDescriptionColumn, palette().brush(QPalette::PlaceholderText));
  }
  setCurrentItem(topLevelItem(0));
  // The editor's font has to be set before the measuring below, which takes column width, row
  // height and text width from it.
  setFont(editor_->font());
  resizeColumnToContents(kNameColumn);
  const int rows = std::min(static_cast<int>(candidates_.size()), kVisibleRows);
  // sizeHintForRow gives -1 when there is no row, so the font height stands in for it.
  const int rowHeight = sizeHintForRow(0) > 0 ? sizeHintForRow(0) : fontMetrics().height();
  int descriptionWidth = 0;
  for (int i = 0; i < topLevelItemCount(); ++i)
    descriptionWidth = std::max(descriptionWidth, fontMetrics().horizontalAdvance(topLevelItem(i)->text(kDescriptionColumn)));
  const int width = columnWidth(kNameColumn) + std::min(descriptionWidth, kWidestDescription) + 32;
  resize(width, rows * rowHeight + 2 * frameWidth() + 4);
  // Kept on the screen: above the caret when there is no room below.
  QPoint at = globalPosition;
  if (const QScreen* screen = QApplication::screenAt(globalPosition)) {
    const QRect area = screen->availableGeometry();
    if (at.x() + this->width() > area.right()) at.setX(std::max(area.left(), area.right() - this->width()));
    // Two row heights more than the popup's own keep the caret's line uncovered: y 1000 with a
    // height of 200 and rows of 18 gives 764.
    if (at.y() + height() > area.bottom()) at.setY(std::max(area.top(), at.y() - height() - 2 * rowHeight));
  }
  move(at);
  show();
  setFocus();
}

int CompletionPopup::CurrentIndex() const {
  QTreeWidgetItem* item = currentItem();
  return item ? indexOfTopLevelItem(item) : -1;
}

void CompletionPopup::Choose() {
  const int index = CurrentIndex();
  // The index is read before hiding, and the popup is gone before OnChosen runs, so the callback
  // does not work under an open popup.
  hide();
  if (index >= 0 && index < static_cast<int>(candidates_.size()) && OnChosen) OnChosen(candidates_[static_cast<size_t>(index)]);
}

bool CompletionPopup::event(QEvent* event) {
  // Shortcuts of the main window stay with it: the list takes its own keys first.
  if (event->type() == QEvent::ShortcutOverride) {
    // An accepted override makes Qt deliver the key as an ordinary key press instead of firing a
    // shortcut.
    event->accept();
    return true;
  }
  return QTreeWidget::event(event);
}

void CompletionPopup::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      QTreeWidget::keyPressEvent(event);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
      Choose();
      return;
    case Qt::Key_Escape:
      hide();
      return;
    default:
      break;
  }
  // Typing goes on into the text, and the list follows the word.
  hide();
  // sendEvent returns after the editor has handled the key, so the copy may live on the stack and
  // OnTextKey already sees the changed text.
  QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                 static_cast<ushort>(event->count()));
  QApplication::sendEvent(editor_, &copy);
  if (OnTextKey) OnTextKey();
}

}  // namespace orvanta
