/*
 * Builds and runs a modal dialog that edits one existing news item, the one selected in the list
 * reached through ListeSaisiesInfosDiverses. ModifierInformationDiverse creates the form, fills it
 * from the selected row and shows it; while it is open, a change of text, period or audience only
 * re-evaluates the validate button. ButtonValiderClick then finds the item again, writes it field
 * by field and hands the updated row back to the list. A new audience choice waits outside the
 * form, in the SelectionInternet functions, so each way out applies it to the item or drops it.
 * The form stays hidden after use and is replaced at the next opening.
 */
#include "web/ModificationsInfosDiverses.h"

#include <QApplication>
#include <QPointer>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/TvlChainesTexte.h"
#include "tables/web/SaisieInfosDiversesTravail.h"
#include "tables/web/SelectionInternet.h"
#include "tables/web/TvlInformationsDiverses.h"
#include "web/SaisiesInfosDiverses.h"
#include "web/SelectionInternetNiveau.h"

namespace tvl {

// The one living form. The completeness test reads its fields through this pointer, so it must be
// set before the form is filled.
TFicheAffInternetModificationsInformationsDiverses* FicheAffInternetModificationsInformationsDiverses = nullptr;

namespace {

// The suffix completes a common prefix: "Titre" looks up the key
// "EcnAffInternetSaisiesActualitesTitre".
std::string CleModification(const char* suffixe) { return TraduireCle(std::string("EcnAffInternetSaisiesActualites") + suffixe); }

vcl::TLabel* LibelleModification(QWidget* parent, const char* nom, const std::string& texte, int x, int y, int w) {
    vcl::TLabel* l = vcl::Child<vcl::TLabel>(parent, nom).Bounds(x, y, w, 16);
    l->SetCaption(texte);
    return l;
}

// No limit is set on the field itself. ButtonValiderClick holds the limits and counts bytes: 254
// for the title and the question title, 150 for the signatory.
vcl::TCustomEdit* EditionModification(QWidget* parent, const char* nom, int x, int y, int w) {
    vcl::TCustomEdit* e = vcl::Child<vcl::TCustomEdit>(parent, nom).Bounds(x, y, w, 22);
    // a longer text is typed, then not stored
    e->SetMaxLength(0);
    return e;
}

// A row whose Corps is 0 has no stored text: the result is then empty and nothing is read.
std::string CorpsStocke(const LigneInfoDiverseTravail& l) {
    std::string t;
    if (l.Corps) RecupererTexteChaine(l.Corps, t);
    return t;
}

} // namespace

TFicheAffInternetModificationsInformationsDiverses::TFicheAffInternetModificationsInformationsDiverses() : vcl::TForm(nullptr) {
    setObjectName("FicheAffInternetModificationsInformationsDiverses");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    SetBounds(0, 0, 560, 470);
    QWidget* p = this;

    LibelleModification(p, "LabelTitre", CleModification("Titre") + " *", 8, 12, 80);
    EditTitre = EditionModification(p, "EditTitre", 96, 8, 452);
    LibelleModification(p, "LabelCorps", CleModification("Message") + " *", 8, 38, 80);
    MemoCorpsMessage = vcl::Child<TTexteRicheCorrige>(p, "MemoCorpsMessage").Bounds(96, 36, 452, 100);
    // ButtonValiderClick tests the same 1000 against the size in bytes before it replaces the
    // body.
    MemoCorpsMessage->DefinirLongueurMax(1000);
    // Formatting is dropped on paste, since the body is compared and stored as plain text.
    MemoCorpsMessage->setAcceptRichText(false);
    LibelleModification(p, "LabelSignataire", CleModification("Signataire"), 8, 146, 80);
    EditSignataire = EditionModification(p, "EditSignataire", 96, 142, 452);

    GroupBoxReponse = vcl::Child<QGroupBox>(p, "GroupBoxReponse").Caption(CleModification("AvecReponse")).Bounds(8, 170, 540, 110);
    CheckBoxReponse = vcl::Child<vcl::TCheckBox>(GroupBoxReponse, "CheckBoxReponse").Bounds(10, 20, 20, 20);
    RadioButtonOuiNon = vcl::Child<QRadioButton>(GroupBoxReponse, "RadioButtonOuiNon").Caption(CleModification("OuiNon")).Bounds(40, 20, 90, 20);
    RadioButtonEnumere = vcl::Child<QRadioButton>(GroupBoxReponse, "RadioButtonEnumere").Caption(CleModification("Liste")).Bounds(222, 20, 60, 20);
    RadioButtonTextuelle = vcl::Child<QRadioButton>(GroupBoxReponse, "RadioButtonTextuelle").Caption(CleModification("Textuelle")).Bounds(130, 20, 90, 20);
    ButtonEnumere = vcl::Child<vcl::TButton>(GroupBoxReponse, "ButtonEnumere").Bounds(284, 19, 24, 22);
    ButtonEnumere->SetCaption("...");
    PanelEnumere = vcl::Child<TVyxPanel>(GroupBoxReponse, "PanelEnumere").Bounds(312, 20, 216, 20);
    PanelEnumere->SetBevelOuter(TBevelCut::bvNone);
    LabelEnumere = vcl::Child<vcl::TLabel>(PanelEnumere, "LabelEnumere").Bounds(0, 2, 50, 16);
    LabelEnumere->SetAutoSize(true);
    LabelOptionEnumere = vcl::Child<vcl::TLabel>(PanelEnumere, "LabelOptionEnumere").Bounds(50, 2, 50, 16);
    LabelOptionEnumere->SetAutoSize(true);
    LibelleModification(GroupBoxReponse, "LabelTitreQuestion", CleModification("TexteInformatif"), 10, 52, 110);
    EditTitreQuestion = EditionModification(GroupBoxReponse, "EditTitreQuestion", 122, 48, 408);
    EditTailleReponse = EditionModification(GroupBoxReponse, "EditTailleReponse", 122, 78, 50);
    // The answer size is only shown: ButtonValiderClick never reads this field.
    EditTailleReponse->SetReadOnly(true);
    LibelleModification(GroupBoxReponse, "LabelTailleReponse", CleModification("CaracteresMaximum"), 178, 82, 150);

    GroupBoxPublication = vcl::Child<QGroupBox>(p, "GroupBoxPublication").Caption(CleModification("Publication")).Bounds(8, 286, 540, 110);
    QGroupBox* g = GroupBoxPublication;
    ComboPeriode = vcl::Child<TListeCalendrier>(g, "ComboPeriode");
    ComboPeriode->SetBounds(10, 20, 150, 22);
    LibelleModification(g, "LabelDu", CleModification("Du"), 168, 24, 22);
    SaisieDateDebut = vcl::Child<vcl::TDateTimePicker>(g, "SaisieDateDebut").Bounds(192, 20, 100, 22);
    LibelleModification(g, "LabelAu", CleModification("Au"), 298, 24, 22);
    SaisieDateFin = vcl::Child<vcl::TDateTimePicker>(g, "SaisieDateFin").Bounds(322, 20, 100, 22);
    DomainePublication = vcl::Child<TCustomDomaine>(g, "DomainePublication");
    DomainePublication->SetBounds(10, 44, 520, 36);
    ButtonClasse = vcl::Child<vcl::TButton>(g, "ButtonClasse").Bounds(10, 83, 26, 22);
    ButtonClasse->SetCaption("...");
    ButtonClasse->OnClick = [this](vcl::TObject*) { ButtonClasseClick(); };
    PanelPublic = vcl::Child<TVyxPanel>(g, "PanelPublic").Bounds(42, 83, 488, 22);
    PanelPublic->SetBevelOuter(TBevelCut::bvNone);
    PanelPublic->SetAlignment(vcl::TAlignment::taLeftJustify);
    LabelClasses = LibelleModification(PanelPublic, "LabelClasses", CleModification("Classes"), 0, 3, 50);
    LabelClasses->SetAutoSize(true);
    LabelClassesSelectionnees = LibelleModification(PanelPublic, "LabelClassesSelectionnees", "", 0, 3, 50);
    LabelClassesSelectionnees->SetAutoSize(true);
    LabelGroupes = LibelleModification(PanelPublic, "LabelGroupes", CleModification("Groupes"), 0, 3, 50);
    LabelGroupes->SetAutoSize(true);
    LabelGroupesSelectionnes = LibelleModification(PanelPublic, "LabelGroupesSelectionnes", "", 0, 3, 50);
    LabelGroupesSelectionnes->SetAutoSize(true);
    LibelleModification(p, "LabelChampsObligatoires", "* " + CleModification("ChampsObligatoires"), 8, 410, 300);

    ButtonValider = vcl::Child<vcl::TButton>(p, "ButtonValider").Bounds(358, 430, 90, 28);
    ButtonValider->OnClick = [this](vcl::TObject*) { ButtonValiderClick(); };
    ButtonAnnuler = vcl::Child<vcl::TButton>(p, "ButtonAnnuler").Bounds(458, 430, 90, 28);
    ButtonAnnuler->OnClick = [this](vcl::TObject*) { ButtonAnnulerClick(); };

    // Takes the combo, the two pickers and the domain made above, so it can only be created once
    // they exist.
    Periode = std::make_unique<TPeriodePublicationInfoDiverse>(ComboPeriode, SaisieDateDebut, SaisieDateFin, DomainePublication);
    Periode->Preparer();
    // A signal raised while the form is being built finds the global pointer still null, and the
    // completeness test then answers false.
    QObject::connect(EditTitre, &QLineEdit::textChanged, this, [this] { ActualiserValider(); });
    QObject::connect(MemoCorpsMessage, &QTextEdit::textChanged, this, [this] { ActualiserValider(); });
    Periode->SurModification = [this](const PeriodeDates&) { ActualiserValider(); };
}

TFicheAffInternetModificationsInformationsDiverses::~TFicheAffInternetModificationsInformationsDiverses() {
    // Only the form the global points to may clear it, so destroying an older form cannot wipe the
    // pointer to a newer one.
    if (FicheAffInternetModificationsInformationsDiverses == this) FicheAffInternetModificationsInformationsDiverses = nullptr;
}

// Fills every field from the row. The kind of answer is shown but locked; of that group only the
// question title can change, and only when the item expects an answer. Item must be set
// beforehand, because AfficherPublic and the completeness test count the audience by it.
void TFicheAffInternetModificationsInformationsDiverses::Remplir(const LigneInfoDiverseTravail& l) {
    // A copy, on which ButtonValiderClick falls back when the list no longer gives a selected row.
    Ligne = l;
    EditTitre->SetText(l.Titre);
    MemoCorpsMessage->DefinirTexte(CorpsStocke(l));
    EditSignataire->SetText(l.Signataire);

    const uint8_t genre = TexteVersGenreReponse(l.GenreReponse);
    const bool reponse = genre != kReponseAucune;
    CheckBoxReponse->SetEnabled(false);
    CheckBoxReponse->SetChecked(reponse);
    EditTitreQuestion->SetEnabled(reponse);
    EditTitreQuestion->SetColor(reponse ? vcl::clWhite : vcl::clSilver);
    EditTitreQuestion->SetText(reponse ? l.TitreQuestion : std::string());
    for (QRadioButton* b : {RadioButtonOuiNon, RadioButtonEnumere, RadioButtonTextuelle}) {
        b->setEnabled(false);
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity
        // goes off before the three are cleared. An item without an answer can then show none
        // checked.
        b->setAutoExclusive(false);
        b->setChecked(false);
    }
    RadioButtonOuiNon->setChecked(genre == kReponseOuiNon);
    RadioButtonEnumere->setChecked(genre == kReponseListe);
    RadioButtonTextuelle->setChecked(genre == kReponseTextuelle);
    // A list answer with no list attached (Enumere is 0) hides the panel and blanks both labels.
    const bool liste = genre == kReponseListe && l.Enumere != 0;
    PanelEnumere->SetVisible(liste);
    if (liste) {
        std::string nom, option;
        EnumereDonnerNom(l.Enumere, nom);
        EnumereDonnerGenre(l.Enumere, option);
        LabelEnumere->SetCaption("(" + nom + " - ");
        LabelOptionEnumere->SetCaption(option + ")");
        // The two labels read as one phrase: a list "Sports" with option "X" shows "(Sports - X)".
        // The second starts where the first ends, so it is moved only after the first has its
        // caption and its new width.
        LabelOptionEnumere->SetLeft(LabelEnumere->Width());
    } else {
        LabelEnumere->SetCaption("");
        LabelOptionEnumere->SetCaption("");
    }
    ButtonEnumere->SetEnabled(false);
    // Only a text answer has a size: 120 shows "120", any other kind leaves the field blank.
    EditTailleReponse->SetText(genre == kReponseTextuelle ? std::to_string(l.TailleReponse) : std::string());

    Periode->ActiverSaisie(true);
    ButtonClasse->SetEnabled(true);
    Periode->Afficher({l.Debut, l.Fin});
    AfficherPublic();
    // Called outright, because a field set to the text it already holds sends no change signal.
    ActualiserValider();
}

// While an audience choice is pending, its counts are shown instead of the stored ones: an item
// stored with 3 classes and a pending choice of 1 class and 2 groups shows 1 and 2.
void TFicheAffInternetModificationsInformationsDiverses::AfficherPublic() {
    uint32_t classes = 0, groupes = 0;
    if (SelectionInternetExiste()) {
        classes = SelectionInternetNombreClasses();
        groupes = SelectionInternetNombreGroupes();
    } else {
        classes = InformationDiverseNombreClasses(Item);
        groupes = InformationDiverseNombreGroupes(Item);
    }
    AfficherPublicInfosDiverses(PanelPublic, LabelClasses, LabelClassesSelectionnees, LabelGroupes, LabelGroupesSelectionnes, classes, groupes,
                                "EcnAffInternetModificationsActualitesAucuneClasse");
}

// ButtonValiderClick repeats the same test, so a button left enabled too long still writes
// nothing.
void TFicheAffInternetModificationsInformationsDiverses::ActualiserValider() {
    ButtonValider->SetEnabled(ModificationsInfosDiversesSaisieComplete());
}

void TFicheAffInternetModificationsInformationsDiverses::ButtonClasseClick() {
    // The form can be destroyed while the selection window is open. The guarded pointer is null in
    // that case, and no member is touched afterwards.
    QPointer<TFicheAffInternetModificationsInformationsDiverses> moi(this);
    SelectionInternetOuvrir(kElementInformation, kChoixClassesGroupes, Item, CleModification("SelectionClasses"));
    if (!moi) return;
    AfficherPublic();
    ActualiserValider();
}

// Writes the item in numbered steps, the texts only when changed and within their limit. ligne
// follows what is written, so that the row shown at the end agrees with the item. A title already
// taken keeps the old one in ligne, and the steps after it still run.
void TFicheAffInternetModificationsInformationsDiverses::ButtonValiderClick() {
    if (!ModificationsInfosDiversesSaisieComplete()) return;
    // the list may have moved the items table since the opening: back on the item by its ident
    // (gone with another station's changes: the list, refreshed by them, gives the one notice)
    if (!ListeSaisiesInfosDiverses.PositionnerItem() || InformationDiverseCouranteNumero() != Item) {
        SelectionInternetAppliquer(0);
        SetModalResult(vcl::mrCancel);
        return;
    }
    // The list's present row is preferred to the one kept at opening, so columns this dialog does
    // not edit keep the values the list shows now.
    LigneInfoDiverseTravail ligne = Ligne;
    if (const LigneInfoDiverseTravail* l = ListeSaisiesInfosDiverses.LigneSelectionnee()) ligne = *l;

    // 1. title: a title another item bears, whatever the case, is refused with the same words
    const std::string titre = EditTitre->Text();
    if (titre != ligne.Titre) {
        bool pris = InformationDiverseDuTitreExact(titre, Item) != 0;
        // The search by title comes first, and the write can still answer false. A title of 255
        // bytes stops at the size test and the old one stays.
        if (!pris && titre.size() <= 254 && !InformationDiverseModifierTitre(titre)) {
            // no clash when the item went with the other stations' changes this write took in
            if (!ListeSaisiesInfosDiverses.PositionnerItem()) {
                SelectionInternetAppliquer(0);
                SetModalResult(vcl::mrCancel);
                return;
            }
            pris = true;
        }
        if (pris) {
            QApplication::beep();
            AfficherMessage(true, CleModification("TitreDejaDansListe"), "", gmSimple, mbOK, this);
        } else if (titre.size() <= 254) {
            ligne.Titre = titre;
        }
    }
    // 2. body
    const std::string corps = MemoCorpsMessage->Texte();
    // The text is replaced under the reference held in ligne.Corps, so the row itself does not
    // change; with 0 there is nothing to replace.
    if (ligne.Corps && corps.size() <= 1000 && corps != CorpsStocke(ligne)) RemplacerTexteChaine(ligne.Corps, corps);
    // 3. signatory, 4. question title
    const std::string signataire = EditSignataire->Text();
    // An emptied signatory counts as a change and is written as an empty text.
    if (signataire.size() <= 150 && signataire != ligne.Signataire) {
        ligne.Signataire = signataire;
        InformationDiverseModifierSignataire(signataire);
    }
    const std::string question = EditTitreQuestion->Text();
    // Remplir blanks this field when the item expects no answer; without the test on the box, that
    // blank would overwrite the stored question title.
    if (CheckBoxReponse->Checked() && question.size() <= 254 && question != ligne.TitreQuestion) {
        ligne.TitreQuestion = question;
        InformationDiverseModifierTitreQuestion(question);
    }
    // 5. period
    const PeriodeDates p = Periode->Periode();
    ligne.Debut = p.Debut;
    ligne.Fin = p.Fin;
    // The state follows the new dates and today's date, except for kInfoNonPubliee, which no
    // change of period lifts.
    if (ligne.Etat != kInfoNonPubliee) ligne.Etat = EtatPublicationInfoDiverse(true, p.Debut, p.Fin, AujourdhuiInfosDiverses());
    InformationDiverseModifierDateDebut(p.Debut);
    InformationDiverseModifierDateFin(p.Fin);
    // 6. audience
    if (SelectionInternetExiste()) {
        SelectionInternetAppliquer(Item);
        ListeSaisiesInfosDiverses.PositionnerItem();
        ListeSaisiesInfosDiverses.TextePublic(ligne.Public);
    }
    // 7. the row shown
    ListeSaisiesInfosDiverses.MettreAJourLigne(ligne);
    FichierBaseDonnees.MarquerBaseModifiee();
    SetModalResult(vcl::mrOk);
}

void TFicheAffInternetModificationsInformationsDiverses::ButtonAnnulerClick() {
    // 0 stands in place of an item number, so the pending choice is attached to no item.
    SelectionInternetAppliquer(0);
    SetModalResult(vcl::mrCancel);
}

// A pending choice replaces the stored audience in the count: emptying it blocks validation even
// if the item still has classes. Without a form the answer is false.
bool ModificationsInfosDiversesSaisieComplete() {
    TFicheAffInternetModificationsInformationsDiverses* f = FicheAffInternetModificationsInformationsDiverses;
    if (!f) return false;
    if (f->EditTitre->Text().empty() || f->MemoCorpsMessage->Texte().empty()) return false;
    if (SelectionInternetExiste()) return SelectionInternetNombreClasses() + SelectionInternetNombreGroupes() != 0;
    return InformationDiverseNombreClasses(f->Item) + InformationDiverseNombreGroupes(f->Item) != 0;
}

// Returns mrOk only after a validation. No selected row, an item that cannot be found, a window
// closed by its frame and an ending application all give mrCancel.
int ModifierInformationDiverse(const std::string& titre) {
    if (FicheAffInternetModificationsInformationsDiverses) {
        // Out of the register first, then deleted, so that the register never holds a destroyed
        // form.
        DesinscrireFicheOuverte(FicheAffInternetModificationsInformationsDiverses);
        delete FicheAffInternetModificationsInformationsDiverses;
        FicheAffInternetModificationsInformationsDiverses = nullptr;
    }
    const LigneInfoDiverseTravail* l = ListeSaisiesInfosDiverses.LigneSelectionnee();
    if (!l || !ListeSaisiesInfosDiverses.PositionnerItem()) return vcl::mrCancel;
    auto* f = new TFicheAffInternetModificationsInformationsDiverses();
    // Set before Remplir, whose last step enables the validate button by reading the form through
    // this pointer.
    FicheAffInternetModificationsInformationsDiverses = f;
    f->SetCaption(titre);
    f->ButtonAnnuler->SetCaption(TraduireCle("TvlConstAnnuler"));
    f->ButtonValider->SetCaption(TraduireCle("TvlConstValider"));
    f->MemoCorpsMessage->DefinirTexte("");
    if (AdministrationEcrans.AutoriseCorrecteurOrthographique()) f->MemoCorpsMessage->BrancherCorrecteur();
    // PositionnerItem has just made the item current, so its number can be read here, ahead of
    // Remplir, which needs it.
    f->Item = InformationDiverseCouranteNumero();
    f->Remplir(*l);
    f->SetModalResult(vcl::mrNone);
    int resultat = f->ShowModal();
    QApplication::processEvents();
    if (vcl::Application().Terminated()) resultat = vcl::mrCancel;
    if (resultat != vcl::mrOk) {
        // closed by its frame: the pending audience goes as Annuler leaves it
        if (SelectionInternetExiste()) SelectionInternetAppliquer(0);
        resultat = vcl::mrCancel;
    }
    // The form may have been deleted during the modal loop or processEvents. Its destructor then
    // cleared the global, so f is used only while the global still points to it.
    if (FicheAffInternetModificationsInformationsDiverses == f) {
        f->hide();
        InscrireFicheOuverte(f, &FicheAffInternetModificationsInformationsDiverses);
    }
    return resultat;
}

// Same order as at a new opening, and nothing to do when no form is kept.
void FinaliserModificationsInfosDiverses() {
    if (FicheAffInternetModificationsInformationsDiverses) {
        DesinscrireFicheOuverte(FicheAffInternetModificationsInformationsDiverses);
        delete FicheAffInternetModificationsInformationsDiverses;
        FicheAffInternetModificationsInformationsDiverses = nullptr;
    }
}

} // namespace tvl
