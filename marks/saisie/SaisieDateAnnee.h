#pragma once
// The date field of the marks dialogs: a date field of a form that also remembers that a typed text
// was refused, so that the dialog's validation stays open instead of closing on the old date.
#include <QDateEdit>
#include <string>

#include "controls/VclSaisie.h"

namespace tvl {

class TSaisieDateAnnee : public TSaisieDate {
public:
    explicit TSaisieDateAnnee(QWidget* parent) : TSaisieDate(parent) {
        // a date taken afterwards ends the refusal
        QObject::connect(this, &QDateEdit::dateChanged, this, [this] { Refusee = false; });
    }
    // True once a typed text was refused (the refusal's message is on its way); the reader clears it.
    bool Refusee = false;

protected:
    void FrappeRefusee(const std::string& frappe) override {
        Refusee = true;
        TSaisieDate::FrappeRefusee(frappe);
    }
};

} // namespace tvl
