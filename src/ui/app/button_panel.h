#pragma once
// TButtonPanel: a small always-on-top window with a grid of flat buttons, each
// pasting a text into the command window. Closed by its title bar it is destroyed
// (keep it in a QPointer); while it is open its menu item is checked; closing it or
// destroying it clears the check mark.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "ui/logic/panel_templates.h"

class QAction;
class QPushButton;

namespace orvanta {

// Called with the text of the clicked button (UTF-8 of the template; the main window
// passes the command window's PasteTemplate).
using PanelCallback = std::function<void(const QString& text)>;

class TButtonPanel : public QWidget {
  Q_OBJECT

 public:
  // Builds and shows the panel: count buttons from the template (items beyond count
  // are ignored, missing ones give empty buttons), in columns x rows, with caption
  // as window title. menuItem (may be nullptr) gets its check mark.
  static TButtonPanel* CreatePanel(QWidget* owner, QAction* menuItem, PanelCallback callback,
                                   int columns, int rows, int count, bool shortCaptions,
                                   const QString& templateText, const QString& caption);
  // One of the four panels, with short captions.
  static TButtonPanel* CreatePanel(QWidget* owner, QAction* menuItem, PanelCallback callback,
                                   PanelKind kind, const QString& caption);

  ~TButtonPanel() override;

  int count() const { return static_cast<int>(buttons_.size()); }
  int columns() const { return geometry_.columns; }
  int rows() const { return geometry_.rows; }
  int margin() const { return geometry_.margin; }
  QPushButton* button(int k) const { return buttons_.at(static_cast<size_t>(k)); }
  QString text(int k) const { return texts_.at(static_cast<size_t>(k)); }
  QAction* menuItem() const { return menuItem_; }

  // The click handler of every button: the callback with the text of the button
  // (found by its tag, the index, in the property "tag").
  void SuperProc(QPushButton* button);
  // Closes the panel, which destroys it.
  void OnFormClose();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The check mark goes at once: the deletion that follows waits for the event loop,
  // and the settings written before then must not find the panel open.
  void closeEvent(QCloseEvent* event) override;

 private:
  TButtonPanel(QWidget* owner, QAction* menuItem, PanelCallback callback);
  void Build(int columns, int rows, int count, bool shortCaptions, const QString& templateText);
  // Beside the owner's window, below the owner's other open panels.
  void PlaceBesideOwner();

  PanelCallback callback_;
  std::vector<QPushButton*> buttons_;
  std::vector<QString> texts_;
  PanelGeometry geometry_;
  QPointer<QAction> menuItem_;
};

}  // namespace orvanta
