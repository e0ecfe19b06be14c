#pragma once
// The layout the small choice dialogs share: a group of radio buttons on the left,
// "OK" (the default) and "Cancel" stacked on the right, a fixed size.

class QDialog;
class QGroupBox;
class QPushButton;

namespace orvanta {

struct ChoiceDialogButtons {
  QPushButton* ok = nullptr;      // "OK": accepts
  QPushButton* cancel = nullptr;  // "Cancel": rejects
};

// Lays out group and the two buttons in dialog and connects them to accept and reject.
ChoiceDialogButtons LayOutChoiceDialog(QDialog& dialog, QGroupBox& group);

}  // namespace orvanta
