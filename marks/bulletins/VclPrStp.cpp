// The printer choice: list, current printer, driver settings.
#include "marks/bulletins/VclPrStp.h"

#include <QFont>
#include <QKeySequence>
#include <QShortcut>
#include <memory>

#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "print/device/VyxPrinter.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl {

using namespace vcl;

namespace {
// Builds a modal dialog over the process's printer object, which alone holds the choice: the form
// keeps no copy, only the flag Change. Showing the form resets the flag, and each action applies
// itself to the printer at once, sets the flag and calls Rafraichir, which reads everything back.
// Leaving therefore undoes nothing; the modal result only tells whether something was done.
TButton* BoutonChoix(QWidget* parent, const char* nom, int l, int t, int w, int h) {
    auto* b = new TButton(parent);
    b->SetName(nom);
    b->SetBounds(l, t, w, h);
    return b;
}
QGroupBox* CadreChoix(QWidget* parent, const char* nom, const char* cle, int l, int t, int w, int h) {
    auto* g = new QGroupBox(AnsiToQString(TraduireCle(cle)), parent);
    g->setObjectName(nom);
    g->setGeometry(l, t, w, h);
    return g;
}
} // namespace

TFicheCnfImpression::TFicheCnfImpression() {
    SetName("FicheCnfImpression");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 500, 316);
    QFont police("MS Sans Serif");
    police.setBold(true);
    setFont(police);
    SetCaption(TraduireCle("vclPrStpCaption"));
    GroupBox1 = CadreChoix(this, "GroupBox1", "vclPrStpImprimanteSelectionnee", 7, 7, 390, 39);
    LabelImprimanteSelection = vcl::Child<TLabel>(GroupBox1, "LabelImprimanteSelection");
    LabelImprimanteSelection->SetAutoSize(false);
    LabelImprimanteSelection->SetBounds(20, 20, 357, 13);
    GroupBox2 = CadreChoix(this, "GroupBox2", "vclPrStpImprimantesInstallees", 7, 52, 390, 222);
    ListeImprimantes = vcl::Child<QListWidget>(GroupBox2, "ListeImprimantes").Bounds(7, 20, 377, 163);
    ListeImprimantes->setSelectionMode(QAbstractItemView::SingleSelection);
    BoutonDefaut = BoutonChoix(GroupBox2, "BoutonDefaut", 46, 189, 299, 26);
    BoutonDefaut->SetCaption(TraduireCle("vclPrStpSelectionnerLImprimante"));
    // Gets no caption here: Rafraichir gives it one at each showing and after each action, since
    // the wording depends on Change.
    BoutonFermer = BoutonChoix(this, "BoutonFermer", 406, 13, 80, 27);
    BoutonConfigurer = BoutonChoix(this, "BoutonConfigurer", 406, 59, 80, 26);
    BoutonConfigurer->SetCaption(TraduireCle("vclPrStpConfigurer"));

    BoutonDefaut->OnClick = [this](TObject*) { BoutonDefautClick(); };
    QObject::connect(ListeImprimantes, &QListWidget::itemDoubleClicked, [this](QListWidgetItem*) { BoutonDefautClick(); });
    BoutonConfigurer->OnClick = [this](TObject*) { BoutonConfigurerClick(); };
    BoutonFermer->OnClick = [this](TObject*) { SetModalResult(Change ? mrOk : mrCancel); };
    // Escape must end the dialog with the same result as the button, otherwise a printer already
    // changed would be reported as mrCancel.
    auto* echap = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QObject::connect(echap, &QShortcut::activated, [this] { SetModalResult(Change ? mrOk : mrCancel); });
    OnShow = [this](TObject*) { FormShow(); };
}

void TFicheCnfImpression::Rafraichir() {
    TVyxPrinter& p = VyxPrinter();
    const std::vector<std::string>& noms = p.Printers();
    int32_t indice = -1;
    // Asking for the index raises when there is no default printer. indice then stays at -1, which
    // shows the "not connected" text and leaves no row current in the list.
    try {
        indice = p.PrinterIndex();
    } catch (const EVyxPrinter&) {
        // no default printer: none is current
    }
    LabelImprimanteSelection->SetCaption(indice < 0 || size_t(indice) >= noms.size() ? TraduireCle("vclPrStpNonConnecte")
                                                                                      : noms[size_t(indice)]);
    // The list is refilled in the order of Printers(), so a row number is also a printer index;
    // BoutonDefautClick passes the row on as it is. Sorting or filtering the list would select the
    // wrong printer.
    ListeImprimantes->clear();
    for (const std::string& n : noms) ListeImprimantes->addItem(AnsiToQString(n));
    ListeImprimantes->setCurrentRow(indice);
    // once something changed, leaving keeps it: the button says so
    BoutonFermer->SetCaption(TraduireCle(Change ? "vclPrStpFermer" : "vclPrStpAnnuler"));
}

void TFicheCnfImpression::FormShow() {
    // Must come before Rafraichir, which words the closing button from it.
    Change = false;
    Rafraichir();
}

void TFicheCnfImpression::BoutonDefautClick() {
    const int ligne = ListeImprimantes->currentRow();
    // In Qt a row can be current without being selected, so both are checked; an empty list or a
    // cleared selection does nothing.
    if (ligne < 0 || !ListeImprimantes->currentItem() || !ListeImprimantes->currentItem()->isSelected()) return;
    TVyxPrinter& p = VyxPrinter();
    // the index selects the entry's device, driver and port with the settings kept for it
    p.SetPrinterIndex(ligne);
    Change = true;
    Rafraichir();
}

void TFicheCnfImpression::BoutonConfigurerClick() {
    try {
        // With no default printer the index raises here too; the exception is absorbed so that the
        // dialog stays open.
        if (VyxPrinter().PrinterIndex() >= 0) ImprimantePanneau.Configurer();
    } catch (const EVyxPrinter&) {
    }
    Change = true;
    Rafraichir();
}

void TVyxPrinterSetup::Execute() {
    auto fiche = std::make_unique<TFicheCnfImpression>();
    // Fiche is valid only during ShowModal; it is reset before the unique_ptr destroys the form on
    // return.
    Fiche = fiche.get();
    fiche->ShowModal();
    Fiche = nullptr;
}

} // namespace tvl
