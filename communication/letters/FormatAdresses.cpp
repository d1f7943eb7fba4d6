/*
 * Asks for the letters' default country in a modal dialog and decides whether a guardian's country
 * is written in an address. The dialog works with country names while the setting
 * PaysParDefautLettres holds an ident, 0 meaning that the country is written every time;
 * NomPaysParDefaut and IdentPaysParDefaut convert between the two. An empty name carries the
 * "always" choice both ways: it checks the second radio button on entry and comes back when that
 * button is checked. Names are cut to kLongueurNomPays before a lookup, like the entries of the
 * list.
 */
#include "communication/letters/FormatAdresses.h"

#include <QLineEdit>
#include <memory>
#include <string>

#include "communication/mailmerge/ChoixPublipostage.h"
#include "dialogs/ElementsDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "tables/personnes/TvlPays.h"

namespace tvl {

using namespace vcl;

namespace {

QString Texte(const char* cle) { return AnsiToQString(TraduireCle(cle)); }

QString Couper(const QString& nom) { return nom.left(kLongueurNomPays); }

bool PaysExiste(const QString& nom) { return !nom.isEmpty() && PaysIdentDeNom(QStringToAnsi(Couper(nom))) != 0; }

} // namespace

void RemplirComboPays(QComboBox* combo) {
    combo->clear();
    combo->addItem(QString());
    for (const auto& [ident, nom] : PaysListerParNom()) combo->addItem(Couper(AnsiToQString(nom)));
}

TFicheParametrageLettreType::TFicheParametrageLettreType() {
    SetName("FicheParametrageLettreType");
    SetBorderStyle(TFormBorderStyle::bsDialog);
    Position = TPosition::poScreenCenter;
    SetBounds(0, 0, 440, 228);
    SetCaption(TraduireCle("EcnParametrageLettreTypeTitre"));
    GroupBox1 = vcl::Child<QGroupBox>(this, "GroupBox1").Bounds(8, 8, 424, 170);
    LabelText = vcl::Child<QLabel>(GroupBox1, "LabelText").Bounds(12, 22, 400, 44);
    BRPreciserPaysSiDiferent = vcl::Child<QRadioButton>(GroupBox1, "BRPreciserPaysSiDiferent").Bounds(12, 72, 400, 22);
    ComboBoxPays = vcl::Child<QComboBox>(GroupBox1, "ComboBoxPays").Bounds(32, 98, 260, 24);
    RBTjrsPreciserPays = vcl::Child<QRadioButton>(GroupBox1, "RBTjrsPreciserPays").Bounds(12, 134, 400, 22);
    BtnValider = vcl::Child<TButton>(this, "BtnValider").Bounds(240, 190, 92, 27);
    // Escape clicks it from any control of the form, the window active or not.
    BtnAnnuler = vcl::TChild<vcl::TButton>(new TBoutonDialogue(this, true)).Bounds(340, 190, 92, 27);
    BtnAnnuler->setObjectName("BtnAnnuler");

    GroupBox1->setTitle(Texte("EcnParametrageLettreTypeFormatAdresses"));
    LabelText->setWordWrap(true);
    LabelText->setText(Texte("EcnParametrageLettreTypeExplication"));
    BRPreciserPaysSiDiferent->setText(Texte("EcnParametrageLettreTypeParDefaut"));
    RBTjrsPreciserPays->setText(Texte("EcnParametrageLettreTypeToujoursPreciser"));
    BtnValider->SetCaption(TraduireCle("EcnParametrageLettreTypeValider"));
    BtnAnnuler->SetCaption(TraduireCle("EcnParametrageLettreTypeAnnuler"));
    ComboBoxPays->setEditable(true);
    // Text typed and confirmed with Enter does not join the list, which keeps to the names of the
    // table.
    ComboBoxPays->setInsertPolicy(QComboBox::NoInsert);
    ComboBoxPays->lineEdit()->setMaxLength(kLongueurNomPays);
    RemplirComboPays(ComboBoxPays);

    // clicked is not emitted by setChecked, so InitialiserFormatAdresses has to enable and fill
    // the combo itself.
    QObject::connect(BRPreciserPaysSiDiferent, &QRadioButton::clicked, [this] { ChoixModifie(1); });
    QObject::connect(RBTjrsPreciserPays, &QRadioButton::clicked, [this] { ChoixModifie(2); });
    // Emitted for typing, for a pick in the list and for setEditText alike, so the button follows
    // the text however it changes.
    QObject::connect(ComboBoxPays, &QComboBox::editTextChanged, [this] { ActualiserValider(); });
    BtnValider->OnClick = [this](TObject*) {
        // the button may be reached by the keyboard while the rule refuses: it is asked again
        if (BRPreciserPaysSiDiferent->isChecked() && !PaysExiste(ComboBoxPays->currentText())) return;
        SetModalResult(mrOk);
    };
    BtnAnnuler->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
}

void TFicheParametrageLettreType::InitialiserFormatAdresses(const QString& pays) {
    ComboBoxPays->setEditText(pays);
    if (pays.isEmpty()) {
        RBTjrsPreciserPays->setChecked(true);
        ComboBoxPays->setEnabled(false);
        // For display only: with this button checked, LirePaysParDefautSaisi returns an empty name
        // whatever the combo shows.
        ComboBoxPays->setEditText(Texte("EcnParametrageLettreTypePaysParDefaut"));
    } else {
        BRPreciserPaysSiDiferent->setChecked(true);
        ComboBoxPays->setEnabled(true);
        // Going through the ident and back gives the table's own spelling of the name, whose row
        // is then found without regard to case. A name without an ident gives row -1 and stays in
        // the field as received, with the validate button disabled.
        const uint32_t ident = IdentPaysParDefaut(pays);
        const int ligne = ident != 0 ? ComboBoxPays->findText(NomPaysParDefaut(ident), Qt::MatchFixedString) : -1;
        ComboBoxPays->setCurrentIndex(ligne);
        // setCurrentIndex rewrites the edit's text, and -1 empties it, so the text has to be set
        // after it.
        ComboBoxPays->setEditText(ligne >= 0 ? ComboBoxPays->itemText(ligne) : pays);
    }
    ActualiserValider();
}

QString TFicheParametrageLettreType::LirePaysParDefautSaisi() const {
    return BRPreciserPaysSiDiferent->isChecked() ? Couper(ComboBoxPays->currentText()) : QString();
}

void TFicheParametrageLettreType::ChoixModifie(int tag) {
    if (tag == 1) {
        ComboBoxPays->setEnabled(true);
    } else {
        ComboBoxPays->setEnabled(false);
        ComboBoxPays->setEditText(Texte("EcnParametrageLettreTypePaysParDefaut"));
    }
    ActualiserValider();
}

void TFicheParametrageLettreType::ActualiserValider() {
    // Always writing the country needs no name, so that choice can be validated at any time.
    BtnValider->setEnabled(!BRPreciserPaysSiDiferent->isChecked() || PaysExiste(ComboBoxPays->currentText()));
}

namespace {

// The dialog shown for a name; true and the new name when validated, the name untouched otherwise.
bool DemanderFormatAdresses(QString& pays) {
    const QString ancien = Couper(pays);
    auto fiche = std::make_unique<TFicheParametrageLettreType>();
    fiche->InitialiserFormatAdresses(ancien);
    if (fiche->ShowModal() != mrOk) return false;
    pays = fiche->LirePaysParDefautSaisi();
    return true;
}

} // namespace

void ParametrerFormatAdresses(QString& pays) {
    // A cancelled dialog leaves pays alone, and it then takes the value of ancien: the same name,
    // cut to kLongueurNomPays.
    const QString ancien = Couper(pays);
    if (!DemanderFormatAdresses(pays)) pays = ancien;
}

QString NomPaysParDefaut(uint32_t ident) { return AnsiToQString(PaysNomDeIdent(ident)); }

uint32_t IdentPaysParDefaut(const QString& nom) { return PaysIdentDeNom(QStringToAnsi(Couper(nom))); }

bool ParametrerPaysParDefautLettres() {
    QString pays = NomPaysParDefaut(PaysParDefautLettres);
    if (!DemanderFormatAdresses(pays)) return false;
    // the setting belongs to the per-base settings file: the base is not marked modified
    PaysParDefautLettres = IdentPaysParDefaut(pays);
    return true;
}

// With "France" as the default, a guardian in "France" gives false, while "Belgique", "FRANCE" and
// an empty country give true.
bool PaysResponsableAEcrire(const QString& paysDuResponsable) {
    if (PaysParDefautLettres == 0) return true;
    const QString defaut = NomPaysParDefaut(PaysParDefautLettres);
    if (defaut.isEmpty()) return true;
    return paysDuResponsable != defaut;
}

} // namespace tvl
