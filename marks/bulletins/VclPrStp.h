#pragma once
// The printer choice of the report-card print dialog: the installed printers, the one in use, a button
// that makes the chosen one current and one that opens its driver's settings. Both act on the
// process's printer (print/device/VyxPrinter.h); the caller reads it afterwards.
#include <QGroupBox>
#include <QListWidget>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

namespace tvl {

class TFicheCnfImpression : public vcl::TForm {
public:
    TFicheCnfImpression();

    QGroupBox* GroupBox1;
    vcl::TLabel* LabelImprimanteSelection;
    QGroupBox* GroupBox2;
    QListWidget* ListeImprimantes;
    vcl::TButton* BoutonDefaut;
    vcl::TButton* BoutonFermer;
    vcl::TButton* BoutonConfigurer;

    // Set once the user chose a printer or opened its settings during this showing.
    bool Change = false;

    void FormShow();
    void BoutonDefautClick();
    void BoutonConfigurerClick();
    void Rafraichir();
};

class TVyxPrinterSetup {
public:
    // Shows the choice modally; the form lives only while it is shown.
    void Execute();
    TFicheCnfImpression* Fiche = nullptr;
};

} // namespace tvl
