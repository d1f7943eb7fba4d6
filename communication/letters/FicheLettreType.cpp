/*
 * Runs the page of letter templates: a grouped, filtered list on the left and, for a single
 * selected template, the pane that edits its body. The rows hold record numbers, and the table
 * routines act on the current template, so nearly every step first makes the wanted one current
 * and does so again after a dialog, a save or a search. Selection drives the pane: leaving a
 * template writes its typed text, then the next is loaded. Edits change the record and its file
 * together, mark the base modified and rebuild the list. Page state outlives the form, and the
 * entry points do nothing until the screen is built.
 */
#include "communication/letters/FicheLettreType.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/DossiersCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "communication/letters/PanneauLettreType.h"
#include "communication/mailmerge/FicheImpLettreType.h"
#include "communication/TitreBleu.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "foundation/Chaine.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "recordstore/Stockage.h"
#include "recordstore/TablesModifiees.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/utilisateurs/ModeAcces.h"

namespace tvl {

namespace {

// The fixed rows are the column titles and the creation row beneath them; a read-only list has
// only the titles.
constexpr int kLignesFixesLettresTypes = 2;
constexpr uint32_t kFormatLettresTypes = vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_NOPREFIX | vcl::DT_LEFT;
constexpr vcl::TColor kGrisClairLettresTypes = 0xE1E1E1;
constexpr vcl::TColor kBleuCielLettresTypes = 0xF0CAA6;
constexpr const char* kClesEntetesLettresTypes[5] = {
    "EcnAffLettreTypeDestineesResponsables", "EcnAffLettreTypeDestineesProfesseurs", "EcnAffLettreTypeDestineesMaitresDeStage",
    "EcnAffLettreTypeDestineesPersonnels", "EcnAffLettreTypeDestineesIPR"};
constexpr const char* kClesFiltresLettresTypes[6] = {"EcnAffLettreTypeFiltreToutes",    "EcnAffLettreTypeFiltreResponsables",
                                                     "EcnAffLettreTypeFiltreProfesseurs", "EcnAffLettreTypeFiltreMaitresDeStage",
                                                     "EcnAffLettreTypeFiltrePersonnels", "EcnAffLettreTypeFiltreInspecteurs"};
// Characters a label may not keep: it names the template's file.
constexpr const char kInterditsLibelleLettreType[] = "\"*,/:<>?\\|~";

// One row of the list under the fixed rows, either a group header or a template. Groupe gives the
// order of the groups and the header's caption; Cle orders the templates inside a group and stays
// 0 for a header.
struct LigneLettreType {
    uint32_t Poignee = 0; // the template's record number, or a header's value
    uint32_t Cle = 0;
    uint8_t Groupe = 0;
    bool Entete = false;
};

// The group under which a category is listed. Categories 13 to 16 share group 2, while 11, 17 and
// 18 each have a group of their own; the others, 12 and 19 included, fall into group 0.
uint8_t GroupeDeCategorie(uint8_t c) {
    if (c == 11) return 1;
    if (c >= 13 && c <= 16) return 2;
    if (c == 17) return 3;
    if (c == 18) return 4;
    return 0;
}

bool Entreprises() { return AdministrationEcrans.ActiviteEntreprises(); }
bool Inspecteurs() { return AdministrationEcrans.AutoriseGestionInspecteurs(); }
bool Consultation() { return ModeAcces == kAccesConsultation; }
// Changes need the editing right outside consultation.
bool LectureSeuleLettresTypes() { return Consultation() || !AdministrationEcrans.AutoriseEditionLettresTypes(); }

void MessageLettresTypes(const std::string& texte) { AfficherMessage(true, texte, "", gmSimple, mbOK); }
void RefusLettresTypes(const char* cle) {
    QApplication::beep();
    MessageLettresTypes(TraduireCle(cle));
}
void MarquerModifieeLettresTypes() { FichierBaseDonnees.MarquerBaseModifiee(); }

// Forbidden characters go first and the cut to 20 bytes comes after, so they use up no room: 22
// bytes with two slashes keep the other 20. The result can be empty, which the label entry treats
// as no entry.
std::string LibelleNettoye(std::string libelle) {
    TMethodesChaine::SupprimerCaracteres(libelle, EnsembleCaracteres(kInterditsLibelleLettreType));
    return libelle.substr(0, 20);
}

TTableStockage* TableLettresTypes() { return UniteLettresTypes().Table(); }
// The template made current through its unit, for the routines that read or change the current one.
bool AllerALettreType(uint32_t numero) {
    if (numero == 0 || !TableLettresTypes()) return false;
    const std::optional<LettreType> r = LireEnregistrement<LettreType>(numero);
    // The search goes by Ident while the caller gave a record number. The last comparison makes
    // sure that the template reached is the one asked for, not another bearing the same Ident.
    return r && r->Ident != 0 && TrouverLettreTypeParIdent(r->Ident) && NumeroCourant(UniteLettresTypes()) == numero;
}

// The form owns the widgets and the rows, but only its PanelLettreType is shown, placed inside the
// host page. The displayed template and the selection live in etatLettresTypes, so that they can
// be read without the form.
class TFicheLettreType : public vcl::TForm {
public:
    TFicheLettreType();

    QWidget* PanelLettreType = nullptr;
    QWidget* PanelListeLettreType = nullptr;
    QLabel* LabelTitre = nullptr;
    QWidget* PanelBoutons = nullptr;
    QComboBox* CBLettreType = nullptr;
    TVyxSortedStringList* ListeLettresType = nullptr;
    QWidget* PanelDupliquer = nullptr;
    QLabel* LabelCommentaire = nullptr;
    QPushButton* BtnDupliquer = nullptr;
    TPanneauLettreType* Panneau = nullptr;
    // The filter item of each combo index.
    std::vector<FiltreLettresTypes> Filtres;

    std::vector<LigneLettreType> Lignes;
    // The list row last visited through AllerALaLigne, counted with the fixed rows; -1 before the
    // first visit.
    int LigneCourante = -1;
    // A stack of record number and row, filled and emptied by the list's save and restore
    // handlers, so that nested saves come back in reverse order.
    std::vector<std::pair<uint32_t, int>> Pointeurs;

    void Remplir();
    void Titrer(size_t nombre);
    void TraiterSelection();
    bool AllerALaLigne(int row);
    const LigneLettreType* LigneDe(int row) const;
    // The template of a row made current and copied for an edit: false for a header row or a
    // template whose file is missing or protected.
    bool CopierLettreModifiable(int row, uint32_t& numero);
    // Selected rows are counted from 1 under the fixed rows.
    const LigneLettreType* LigneDeDonnee(int d) const { return d >= 1 && size_t(d) <= Lignes.size() ? &Lignes[size_t(d - 1)] : nullptr; }
    FiltreLettresTypes Filtre() const;
    void MontrerLettreType(uint32_t numero);
    void Options(bool suppression);

    void EditerLibelle(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void EditerCategorie(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void EditerSuivante(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    void EditerDelai(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer);
    bool CreerLettreTypeSaisie(uint8_t categorie);
    void Supprimer();
    void Dupliquer();
};

// What the unit keeps for the program.
struct EtatLettresTypes {
    LettreType Copie{};          // the working copy of the displayed template
    uint32_t Affichee = 0;       // the displayed template, 0 none
    // PoigneesChoisies holds each selected row, headers included; LettresChoisies holds the
    // templates alone and is what the menu commands work on.
    std::vector<uint32_t> PoigneesChoisies, LettresChoisies;
    // PageActive is raised before the form is built, EcranConstruit only once the files have been
    // checked. Between the two, Fiche() answers null and refresh requests do nothing.
    bool PageActive = false, EcranConstruit = false;
    // The identifier of the subscription to table changes, 0 when there is none.
    int Suivi = 0;
};
EtatLettresTypes etatLettresTypes;
// A QPointer turns null by itself when the form is destroyed, so the tests on it stay valid after
// a deletion.
QPointer<TFicheLettreType> ficheLettreType;

TFicheLettreType* Fiche() { return etatLettresTypes.EcranConstruit ? ficheLettreType.data() : nullptr; }

// A template's body written again under a name made from its new label, the old file removed; the
// record takes the new name. False, nothing changed on disk, when the body cannot be read or written.
bool RenommerCorpsLettreType(uint32_t numero, const std::string& libelle) {
    if (!AllerALettreType(numero) || !LettreTypeFichierPresent()) return false;
    const std::string ancien = LettreTypeCourante().Fichier.Texte();
    // No editor is given, so the text is kept as the bytes read and goes into the new file
    // unconverted.
    TTvlCourrier document;
    if (!document.Charger(ancien, false)) return false;
    document.Entete.LibelleLettreType = libelle.substr(0, 24);
    // The extension alone asks Sauver for a free name built from the label set just above; the
    // name made comes back in the same variable.
    std::string nom = ".COU";
    if (!document.Sauver(nom, 255)) return false;
    // The new file exists before the record points to it, and the old one is removed only
    // afterwards. A failure up to here leaves the record naming a file that is still there.
    AllerALettreType(numero);
    ModifierFichierLettreType(nom);
    // the old file stays when another template names it too
    if (QString::fromStdString(nom).compare(QString::fromStdString(ancien), Qt::CaseInsensitive) != 0 && !FichierLettreTypeNomme(ancien))
        SupprimerFichierCourrier(ancien);
    return true;
}

// The category written into the header of the template's file.
void EcrireCategorieCorps(uint32_t numero, uint8_t categorie) {
    if (!AllerALettreType(numero) || !LettreTypeFichierPresent()) return;
    const std::string nom = LettreTypeCourante().Fichier.Texte();
    TTvlCourrier document;
    if (!document.Charger(nom, false)) return;
    document.Entete.Categorie = categorie;
    // Only the header is rewritten, so the text on disk stays byte for byte as the pane last saved
    // it.
    document.SauverEntete(nom);
}

void DessinerTexte(TVyxCustomList* liste, vcl::TRect& r, vcl::TColor fond, vcl::TColor texte, const std::string& t, bool gras = false) {
    DessinerTexteCelluleCouleurs(liste->Canvas(), r, fond, texte, gras, t, kFormatLettresTypes);
}

// The key is captured as a pointer and translated at each paint, so it must outlive the list; the
// callers pass string literals.
TDessinColonne TitreColonne(const char* cle) {
    return [cle](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
        DessinerTexte(liste, r, liste->FixedColor(), vcl::clBlack, TraduireCle(cle), true);
    };
}

// A template row's cell: the colours by the file, the protection and the column.
TDessinColonne CelluleLettreType(int colonne) {
    // Painting a template's cell makes that template current and changes LigneCourante. Code that
    // runs after a repaint can't rely on the template it had positioned before. The column number
    // goes from 1 to 4, in the order in which the constructor adds the columns.
    return [colonne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
        TFicheLettreType* f = Fiche();
        const LigneLettreType* l = f ? f->LigneDe(row) : nullptr;
        if (!l) return DessinerTexte(liste, r, vcl::clWhite, vcl::clBlack, "");
        if (l->Entete) {
            // a header is never drawn selected; its text runs on from the first column over the others
            auto& c = liste->Canvas();
            c.Brush.Color = kBleuCielLettresTypes;
            c.FillRect(r);
            c.Font.SetColor(vcl::clBlack);
            c.Font.SetStyle(vcl::fsBold);
            const std::string texte = TraduireCle(kClesEntetesLettresTypes[l->Groupe]);
            // Each column draws the same caption from the left edge of the first one, clipped to
            // its own cell. The pieces join into one text across the row.
            const vcl::TRect premiere = liste->CalculerRectangleCellule(0, row);
            c.TextOutClipped(r, premiere.Left + 2, r.Top + (r.Bottom - r.Top - c.TextHeight(texte)) / 2, texte);
            return;
        }
        if (!f->AllerALaLigne(row)) return DessinerTexte(liste, r, vcl::clWhite, vcl::clBlack, "");
        const LettreType& t = LettreTypeCourante();
        const bool present = t.FichierPresent == 1, protegee = t.Protegee == 1;
        std::string texte;
        vcl::TColor fond = vcl::clWhite, encre = vcl::clBlack;
        switch (colonne) {
        case 1: texte = t.Libelle.Texte(); break;
        case 2: texte = LireLibelleCategorieLettreType(); break;
        case 3: texte = LireLibelleLettreSuivante(); break;
        default: texte = LireDelaiLettreType(); break;
        }
        // Grey ink means that the file is missing. A grey background alone marks a cell that can't
        // be edited: a protected template, or a category that is alone in its group and so has
        // nothing to change to.
        if (colonne <= 2) {
            if (!present) fond = kGrisClairLettresTypes, encre = vcl::clGray;
            else if (protegee || (colonne == 2 && (t.Categorie == 11 || t.Categorie == 17 || t.Categorie == 18))) fond = kGrisClairLettresTypes;
        } else if (colonne == 3) {
            // Categories 0, 1, 2 and 19 are drawn as able to have a following letter.
            const bool chainable = t.Categorie <= 2 || t.Categorie == 19;
            if (!present || !chainable) fond = kGrisClairLettresTypes, encre = vcl::clGray;
        } else {
            if (!present) fond = kGrisClairLettresTypes, encre = vcl::clGray;
            else if (t.LettreSuivante == 0) fond = kGrisClairLettresTypes;
        }
        // Applied last so that the selection colours replace the grey ones; a selected row doesn't
        // show whether it is protected or lacks its file.
        if (etat & gdSelected) fond = vcl::clHighlight, encre = vcl::clHighlightText;
        DessinerTexte(liste, r, fond, encre, texte);
    };
}

TFicheLettreType::TFicheLettreType() : TForm(nullptr) {
    setObjectName("FicheLettreType");
    PanelLettreType = vcl::Child<QWidget>(this, "PanelLettreType");
    auto* h = new QHBoxLayout(PanelLettreType);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    PanelListeLettreType = vcl::Child<QWidget>(PanelLettreType, "PanelListeLettreType");
    // The width is that of the four columns added below plus 24 pixels, 519 in all. A column whose
    // width changes needs its term changed here.
    PanelListeLettreType->setFixedWidth(135 + 140 + 130 + 90 + 24);
    h->addWidget(PanelListeLettreType);
    auto* v = new QVBoxLayout(PanelListeLettreType);
    v->setContentsMargins(0, 0, 0, 0);
    LabelTitre = vcl::Child<QLabel>(PanelListeLettreType, "LabelTitre");
    LabelTitre->setFixedHeight(20);
    PeindreTitreBleu(LabelTitre);
    // the title row: the title, then the templates container's page buttons on its right
    QWidget* titre = vcl::Child<QWidget>(PanelListeLettreType, "PanelTitreLettreType");
    titre->setFixedHeight(20);
    auto* th = new QHBoxLayout(titre);
    th->setContentsMargins(0, 0, 0, 0);
    th->setSpacing(0);
    LabelTitre->setParent(titre);
    th->addWidget(LabelTitre, 1);
    PanelBoutons = vcl::Child<QWidget>(titre, "PanelBoutons");
    PanelBoutons->setFixedWidth(52);
    th->addWidget(PanelBoutons);
    v->addWidget(titre);
    CBLettreType = vcl::Child<QComboBox>(PanelListeLettreType, "CBLettreType");
    v->addWidget(CBLettreType);
    ListeLettresType = vcl::Child<TVyxSortedStringList>(PanelListeLettreType, "ListeLettresType");
    v->addWidget(ListeLettresType, 1);
    PanelDupliquer = vcl::Child<QWidget>(PanelListeLettreType, "PanelDupliquer");
    auto* d = new QHBoxLayout(PanelDupliquer);
    d->setContentsMargins(2, 2, 2, 2);
    LabelCommentaire = vcl::Child<QLabel>(PanelDupliquer, "LabelCommentaire");
    LabelCommentaire->setText(win::ToQString(TraduireCle("EcnAffModeleCourrierCommentaire")));
    LabelCommentaire->setWordWrap(true);
    d->addWidget(LabelCommentaire, 1);
    BtnDupliquer = vcl::Child<QPushButton>(PanelDupliquer, "BtnDupliquer").Caption(TraduireCle("EcnAffModeleCourrierDupliquerLaSelection"));
    d->addWidget(BtnDupliquer);
    v->addWidget(PanelDupliquer);
    Panneau = new TPanneauLettreType(PanelLettreType);
    Panneau->setObjectName("PanneauLettreType");
    h->addWidget(Panneau, 1);
    Panneau->DefinirLectureSeule(LectureSeuleLettresTypes());
    Panneau->hide();
    // In full screen the list is hidden and the title changes its wording. On the way back the
    // count is taken from the rows again, headers left out.
    Panneau->SurPleinEcran = [this](bool plein) {
        PanelListeLettreType->setVisible(!plein);
        Titrer(plein ? LettresTypesCompter() : size_t(std::count_if(Lignes.begin(), Lignes.end(), [](const LigneLettreType& l) { return !l.Entete; })));
    };
    Panneau->SurLettresTypesModifiees = [] { RafraichirListeLettresTypes(); };

    const bool lecture = LectureSeuleLettresTypes();
    BtnDupliquer->setEnabled(!lecture);

    auto* l = ListeLettresType;
    // The list is given no sort of its own: the row order comes from Remplir, and the selection is
    // mapped to Lignes by position.
    l->SetNombreTris(0);
    l->Liste->SetScrollBars(TScrollStyle::ssVertical);
    l->Liste->SetDefaultRowHeight(19);
    // Draws the first cell of the creation row, the invitation to make a new template; the other
    // three columns use the blank drawing below.
    const auto creation = [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
        auto& c = liste->Canvas();
        c.Brush.Color = vcl::clWhite;
        c.FillRect(r);
        c.Font.SetColor(vcl::clNavy);
        c.Font.SetStyle(vcl::fsBold);
        c.Font.SetSize(GrandesPolices ? 8 : 7);
        DessinerTexteCellule(c, r, 2, 0, TraduireCle("EcnAffModeleCourrierNouveau"), kFormatLettresTypes);
    };
    const auto vide = [](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) { DessinerTexte(liste, r, vcl::clWhite, vcl::clBlack, ""); };
    l->AjouterColonne("LibelleLettreType", 135, TitreColonne("EcnAffModeleCourrierLibelle"), creation, CelluleLettreType(1),
                      [this](TVyxCustomList* li, int c, int r, TypeToucheDeValidation& t, bool& s) { EditerLibelle(li, c, r, t, s); }, "");
    l->AjouterColonne("CategorieLettreType", 140, TitreColonne("EcnAffModeleCourrierCategorie"), vide, CelluleLettreType(2),
                      [this](TVyxCustomList* li, int c, int r, TypeToucheDeValidation& t, bool& s) { EditerCategorie(li, c, r, t, s); }, "");
    l->AjouterColonne("CourrierSuivantLettreType", 130, TitreColonne("EcnAffModeleCourrierCourrierSuivant"), vide, CelluleLettreType(3),
                      [this](TVyxCustomList* li, int c, int r, TypeToucheDeValidation& t, bool& s) { EditerSuivante(li, c, r, t, s); }, "");
    l->AjouterColonne("DelaiLettreType", 90, TitreColonne("EcnAffModeleCourrierDelai"), vide, CelluleLettreType(4),
                      [this](TVyxCustomList* li, int c, int r, TypeToucheDeValidation& t, bool& s) { EditerDelai(li, c, r, t, s); }, "");
    l->Liste->SetFixedCols(0);
    // One row more than the fixed ones in both cases: 2 with 1 fixed in read-only mode, 3 with 2
    // fixed otherwise. LigneDe asks the list for its number of fixed rows, so it works for both.
    l->Liste->SetRowCount(lecture ? 2 : kLignesFixesLettresTypes + 1);
    l->Liste->SetFixedRows(lecture ? 1 : kLignesFixesLettresTypes);
    Options(false);
    const auto aller = [this](vcl::TObject*, TListCoord c) { return AllerALaLigne(c.Y); };
    l->SurAccederAuPremier = aller;
    l->SurAvancer = aller;
    l->SurSauverPointeurs = [this](vcl::TObject*) {
        Pointeurs.emplace_back(NumeroCourant(UniteLettresTypes()), LigneCourante);
    };
    // Gives back the row and template of the last save. With an empty stack nothing moves, and a
    // saved number of 0 restores the row alone.
    l->SurRestaurerPointeurs = [this](vcl::TObject*) {
        if (Pointeurs.empty()) return;
        const auto [numero, ligne] = Pointeurs.back();
        Pointeurs.pop_back();
        LigneCourante = ligne;
        if (numero) AllerALettreType(numero);
    };
    l->SurAccederInfoFantome = [this](vcl::TObject*, int, int row) {
        const LigneLettreType* li = LigneDe(row);
        if (!li || li->Entete || !AllerALaLigne(row)) return std::string();
        // The label and its separator are cut at 23 bytes, which is a full label of 20 plus the 3
        // of " - ". The category is added after the cut and stays whole.
        return (LettreTypeCourante().Libelle.Texte() + " - ").substr(0, 23) + LireLibelleCategorieLettreType();
    };
    l->SurSelection = [this](vcl::TObject*) { TraiterSelection(); };
    // a header row never takes the list's modification or deletion
    l->SurRequeteModification = [this](vcl::TObject*, TListCoord c) {
        const LigneLettreType* li = LigneDe(c.Y);
        return !LectureSeuleLettresTypes() && li && !li->Entete;
    };
    l->SurRequeteSuppression = [this](vcl::TObject*, TListCoord) {
        // The answer concerns the displayed template, not the coordinates received. It has to be
        // made current first because the two tests below read the current one; with none displayed
        // the deletion is refused.
        if (LectureSeuleLettresTypes() || !AllerALettreType(etatLettresTypes.Affichee)) return false;
        return !LettreTypeEstProtegee() && !LettreTypeSuppressionImpossible();
    };
    l->SurSuppression = [this](vcl::TObject*) { Supprimer(); };
    // An entry may have rebuilt or moved the rows, so the displayed template is looked up and
    // selected again by number. With none displayed the selection stays empty, and
    // TraiterSelection closes the pane.
    l->SurTerminerEdition = [this](TVyxCustomList*) {
        ListeLettresType->ViderSelection();
        if (etatLettresTypes.Affichee) MontrerLettreType(etatLettresTypes.Affichee);
        TraiterSelection();
        ListeLettresType->Invalidate();
    };

    // Filtres and the combo are filled in the same order, since the combo's index is used to read
    // Filtres. The optional filters shift the ones after them: without the company activity, index
    // 3 is the staff filter.
    Filtres.push_back(kFiltreToutes);
    Filtres.push_back(kFiltreResponsables);
    Filtres.push_back(kFiltreProfesseurs);
    if (Entreprises()) Filtres.push_back(kFiltreMaitresDeStage);
    Filtres.push_back(kFiltrePersonnels);
    if (Inspecteurs()) Filtres.push_back(kFiltreInspecteurs);
    for (FiltreLettresTypes f : Filtres) CBLettreType->addItem(win::ToQString(TraduireCle(kClesFiltresLettresTypes[f])));
    CBLettreType->setCurrentIndex(0);
    // Connected once the items are in place, so that filling the combo doesn't set off a rebuild
    // of the list.
    QObject::connect(CBLettreType, qOverload<int>(&QComboBox::currentIndexChanged), this, [] { RafraichirListeLettresTypes(); });
    QObject::connect(BtnDupliquer, &QPushButton::clicked, this, [this] { Dupliquer(); });
}

void TFicheLettreType::Options(bool suppression) {
    // In read-only mode several rows can still be selected, for printing for instance, but
    // creation, modification and deletion are not offered.
    if (LectureSeuleLettresTypes()) return ListeLettresType->Liste->SetVyxOptions(AvecMultiSelec);
    ListeLettresType->Liste->SetVyxOptions(AvecMultiSelec | AvecCreation | AvecModification | (suppression ? AvecSuppression : 0));
}

FiltreLettresTypes TFicheLettreType::Filtre() const {
    const int i = CBLettreType->currentIndex();
    return i >= 0 && size_t(i) < Filtres.size() ? Filtres[size_t(i)] : kFiltreToutes;
}

// Takes a list row counted with the fixed ones: with two of them, row 2 is Lignes[0]. A fixed row
// or one past the end gives null, so callers test the result before using it.
const LigneLettreType* TFicheLettreType::LigneDe(int row) const {
    const int i = row - ListeLettresType->Liste->FixedRows();
    return i >= 0 && size_t(i) < Lignes.size() ? &Lignes[size_t(i)] : nullptr;
}

bool TFicheLettreType::CopierLettreModifiable(int row, uint32_t& numero) {
    const LigneLettreType* l = LigneDe(row);
    if (!l || l->Entete || !AllerALettreType(l->Poignee)) return false;
    numero = l->Poignee;
    EtatLettresTypes& e = etatLettresTypes;
    // The number and the working copy are already filled in when the last test refuses a missing
    // or protected file, so a caller must go by the result and not by what it received.
    e.Copie = LettreTypeCourante();
    return e.Copie.FichierPresent == 1 && e.Copie.Protegee == 0;
}

bool TFicheLettreType::AllerALaLigne(int row) {
    const LigneLettreType* l = LigneDe(row);
    if (!l) return false;
    LigneCourante = row;
    // A header row counts as reached although the current template doesn't move. A caller about to
    // read the current template must test Entete itself.
    return l->Entete ? true : AllerALettreType(l->Poignee);
}

void TFicheLettreType::Titrer(size_t nombre) {
    const std::string t = Panneau && Panneau->PleinEcran() ? " " + TraduireCle("EcnAffLettreTypeRedaction")
                                                          : " " + TraduireCle("EcnAffLettreTypeListe") + " (" + std::to_string(nombre) + ")";
    LabelTitre->setText(win::ToQString(t));
}

// Rebuilds the rows from the table for the current filter and selects again what was selected
// before. It doesn't touch the pane: callers that need the pane to follow call TraiterSelection
// afterwards.
void TFicheLettreType::Remplir() {
    // Record numbers are noted before the rows are cleared, because positions change with the
    // rebuild. Selected headers are kept in the same way through their own value.
    std::vector<uint32_t> gardees;
    for (int i = 1; i <= ListeLettresType->NombreLignesSelectionnees(); ++i)
        if (const LigneLettreType* l = LigneDeDonnee(ListeLettresType->LigneSelectionnee(i))) gardees.push_back(l->Poignee);
    Lignes.clear();
    const FiltreLettresTypes f = Filtre();
    // The order of these calls is of no importance, as the sort below places each header at the
    // top of its group. A header is listed even when its group holds no template.
    const auto entete = [this](uint8_t g) { Lignes.push_back({kEntetesLettresTypes[g], 0, g, true}); };
    if (Entreprises() && (f == kFiltreToutes || f == kFiltreMaitresDeStage)) entete(2);
    if (f == kFiltreToutes || f == kFiltreResponsables) entete(0);
    if (f == kFiltreToutes || f == kFiltreProfesseurs) entete(1);
    if (f == kFiltreToutes || f == kFiltrePersonnels) entete(3);
    if ((f == kFiltreToutes || f == kFiltreInspecteurs) && Inspecteurs()) entete(4);
    // The walk takes a plain function and one pointer, so the form and the filter travel together
    // in this local structure, read only until the walk returns.
    struct Parcours {
        TFicheLettreType* Fiche;
        FiltreLettresTypes Filtre;
    } parcours{this, f};
    LettresTypesParcourir(
        [](void* d) {
            const Parcours& p = *static_cast<const Parcours*>(d);
            const LettreType& r = LettreTypeCourante();
            const uint8_t g = GroupeDeCategorie(r.Categorie);
            static constexpr FiltreLettresTypes kFiltreDuGroupe[5] = {kFiltreResponsables, kFiltreProfesseurs, kFiltreMaitresDeStage,
                                                                      kFiltrePersonnels, kFiltreInspecteurs};
            // the default template of the teachers' passwords is never offered here
            if (r.Affichee != 1 || r.Libelle.Texte() == "Mot de passe" || (r.Categorie == 18 && !Inspecteurs()) ||
                (g == 2 && !Entreprises()) || (p.Filtre != kFiltreToutes && p.Filtre != kFiltreDuGroupe[g]))
                return false;
            p.Fiche->Lignes.push_back({NumeroCourant(UniteLettresTypes()), LireCleTriLettreType(), g, false});
            return false;
        },
        &parcours);
    // Sorted by group, then header first, then key: header of group 0, its templates, header of
    // group 1, and so on. The stable sort leaves templates with equal keys in the order of the
    // walk.
    std::stable_sort(Lignes.begin(), Lignes.end(), [](const LigneLettreType& a, const LigneLettreType& b) {
        if (a.Groupe != b.Groupe) return a.Groupe < b.Groupe;
        if (a.Entete != b.Entete) return a.Entete;
        return a.Cle < b.Cle;
    });
    ListeLettresType->DefinirNombreLignes(int(Lignes.size()), 2, 0);
    Titrer(size_t(std::count_if(Lignes.begin(), Lignes.end(), [](const LigneLettreType& l) { return !l.Entete; })));
    ListeLettresType->ViderSelection();
    // A number no longer listed is dropped without notice, so the selection can come back smaller.
    // Positions in Lignes start at 0 and selected rows at 1, hence the added 1.
    for (uint32_t p : gardees)
        for (size_t i = 0; i < Lignes.size(); ++i)
            if (Lignes[i].Poignee == p) ListeLettresType->SelectionnerLigne(int(i) + 1);
    ListeLettresType->MontrerSelection();
    ListeLettresType->Invalidate();
}

// Only selects the row; both callers run TraiterSelection afterwards to bring the pane in line.
// Nothing happens when the filter leaves the template out.
void TFicheLettreType::MontrerLettreType(uint32_t numero) {
    for (size_t i = 0; i < Lignes.size(); ++i)
        if (!Lignes[i].Entete && Lignes[i].Poignee == numero) {
            ListeLettresType->SelectionnerLigne(int(i) + 1);
            ListeLettresType->MontrerSelection();
            return;
        }
}

// Turns the list's selection into the page's state: which template is displayed, which ones the
// commands work on, and what the pane holds. Callers that want the pane loaded anew set Affichee
// to 0 first, since a template equal to the one already displayed is not reloaded.
void TFicheLettreType::TraiterSelection() {
    EtatLettresTypes& e = etatLettresTypes;
    const uint32_t precedente = e.Affichee;
    e.Affichee = 0;
    e.PoigneesChoisies.clear();
    e.LettresChoisies.clear();
    const int n = ListeLettresType->NombreLignesSelectionnees();
    std::vector<const LigneLettreType*> choisies;
    for (int i = 1; i <= n; ++i)
        if (const LigneLettreType* l = LigneDeDonnee(ListeLettresType->LigneSelectionnee(i))) choisies.push_back(l);
    for (const LigneLettreType* l : choisies) {
        e.PoigneesChoisies.push_back(l->Poignee);
        if (!l->Entete) e.LettresChoisies.push_back(l->Poignee);
    }
    // a body typed and not yet saved is kept whatever the new selection: a second row taken with Ctrl
    // closes the pane, the changes written first
    if (choisies.size() != 1 || choisies.front()->Entete || !AllerALettreType(choisies.front()->Poignee)) {
        Panneau->QuitterLettreType(true);
        Panneau->hide();
        PanelDupliquer->setVisible(false);
        Options(false);
        return;
    }
    const uint32_t numero = choisies.front()->Poignee;
    const uint8_t c = LettreTypeCourante().Categorie;
    LabelCommentaire->setVisible(c <= 2 || c == 19);
    e.Affichee = numero;
    // the list deletes only a template that was already displayed
    Options(numero == precedente);
    // The same template selected again keeps its pane untouched, so that text being typed is not
    // replaced by the file's.
    if (numero == precedente) return;
    e.Copie = LettreTypeCourante();
    Panneau->QuitterLettreType(true);
    // Leaving the earlier template comes first, as its typed text has to be written before the
    // pane takes another one. The new template is then made current again for the routines that
    // read it.
    AllerALettreType(numero);
    Panneau->DefinirLectureSeule(LectureSeuleLettresTypes());
    Panneau->ChargerLettreType(numero, false);
    Panneau->show();
    PanelDupliquer->setVisible(e.Copie.FichierPresent == 1);
    AllerALettreType(numero);
}

// Renames a template, or takes the label of a new one. On creation nothing is written yet: the
// label waits in the working copy, and continuer, set to true, leads on to the category, whose
// entry makes the record and its file.
void TFicheLettreType::EditerLibelle(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (LectureSeuleLettresTypes()) return;
    EtatLettresTypes& e = etatLettresTypes;
    const bool creation = liste->EtatSaisie & esCreation;
    uint32_t numero = 0;
    if (creation) {
        // A blank copy, so the following letter and the delay of the template edited before don't
        // pass to the new one.
        e.Copie = LettreType{};
    } else {
        if (!CopierLettreModifiable(row, numero)) return;
    }
    std::string texte = creation ? std::string() : e.Copie.Libelle.Texte();
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdChaine, col, row, 20, true, !creation, nullptr, touche, texte)) return;
    if (FinSaisie & fsAbandonnee) return;
    texte = LibelleNettoye(texte);
    if (texte.empty()) return;
    if (creation) {
        e.Copie.Libelle.Affecter(texte);
        continuer = true;
        return;
    }
    if (!AllerALettreType(numero) || texte == LettreTypeCourante().Libelle.Texte()) return;
    // The typed text is saved before the rename, because the body is then read from disk and
    // written under a new name. Left for later, the text would be missing from the new file.
    Panneau->QuitterLettreType(true);
    AllerALettreType(numero);
    if (!ModifierLibelleLettreType(texte)) {
        RefusLettresTypes("EcnAffModeleCourrierDejaDansListe");
        if (AllerALettreType(numero)) e.Copie = LettreTypeCourante();
    } else {
        MarquerModifieeLettresTypes();
        RenommerCorpsLettreType(numero, texte);
        if (AllerALettreType(numero)) e.Copie = LettreTypeCourante();
    }
    // The pane was left above, so it is loaded again whether the rename succeeded or was refused.
    if (e.Affichee == numero) Panneau->ChargerLettreType(numero, false);
    Remplir();
}

// Makes the record, then its file, from the label kept in the working copy. False means that the
// record was refused. A file that can't be written removes the record, shows its own message and
// still answers true, with Affichee at 0, so that the caller doesn't add the message about a label
// already listed.
bool TFicheLettreType::CreerLettreTypeSaisie(uint8_t categorie) {
    EtatLettresTypes& e = etatLettresTypes;
    const std::string libelle = LibelleNettoye(e.Copie.Libelle.Texte());
    const double maintenant = Maintenant();
    if (!CreerLettreType(libelle, categorie, e.Copie.LettreSuivante, e.Copie.Delai, ".COU", maintenant, false, false)) return false;
    const uint32_t numero = NumeroCourant(UniteLettresTypes());
    // This letter makes its own hidden editor, as the address block can only be inserted into an
    // editor's text.
    TTvlCourrier document(nullptr, true);
    document.Entete.Categorie = categorie;
    document.Entete.LibelleLettreType = libelle.substr(0, 24);
    document.Entete.DateCourrier = maintenant;
    // The date is read back from the record rather than taken from the local variable: the file
    // check compares the two exactly, and a difference would mark the file as absent.
    document.Entete.DateTampon = LettreTypeCourante().Date;
    document.Entete.LettreTypeUtilisateur = 1;
    document.ModifierEnteteEtablissement(true);
    document.ModifierCadreAdresse(true);
    document.InsererAdresseAuto(categorie);
    std::string nom = ".COU";
    const bool ecrit = document.Sauver(nom, 255);
    // The record was created with its file marked absent. It is made current again here to receive
    // the file's name and the mark of presence, or to be removed.
    AllerALettreType(numero);
    if (ecrit) {
        ModifierFichierLettreType(nom);
        ModifierFichierPresentLettreType(true);
        e.Affichee = numero;
    } else {
        // a template without its body would be listed with nothing to open
        SupprimerLettreType();
        e.Affichee = 0;
        MessageLettresTypes(TraduireCle("EcnAffLettreTypePbCreation"));
    }
    return true;
}

// Last step of a creation, or change of category of an existing template. For an existing one the
// fields of the former category are taken out of its text, which is why a confirmation is asked
// first.
void TFicheLettreType::EditerCategorie(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    if (LectureSeuleLettresTypes()) return;
    EtatLettresTypes& e = etatLettresTypes;
    const bool creation = liste->EtatSaisie & esCreation;
    uint8_t genre = 48;
    uint32_t numero = 0;
    uint8_t ancienne = 0;
    if (creation) {
        // The filter's value is the index: with all templates shown the picker opens on kind 48,
        // and a narrower filter gives its own kind.
        static constexpr uint8_t kGenreDuFiltre[6] = {48, 49, 51, 52, 53, 54};
        genre = kGenreDuFiltre[Filtre()];
    } else {
        if (!CopierLettreModifiable(row, numero)) return;
        ancienne = e.Copie.Categorie;
        // a template in use says why even where its addressee kind has one category only
        if (LettreTypeModificationImpossible()) return;
        if (ancienne == 11 || ancienne == 17 || ancienne == 18) return;
        // The picker's kind follows the present category: 12 gives 50, 14 gives 52 and 3 gives 49.
        genre = ancienne == 12 ? 50 : ancienne >= 13 && ancienne <= 16 ? 52 : 49;
    }
    if (!SelectionnerCategorieLettreType(genre)) return;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    // Tested before the conversion to 8 bits, which would turn 256 into category 0.
    if (choisis.empty() || choisis.front() >= kNombreCategoriesLettre) return;
    const uint8_t nouvelle = uint8_t(choisis.front());
    bool ok = true;
    if (creation) {
        ok = CreerLettreTypeSaisie(nouvelle);
        if (ok) numero = e.Affichee;
    } else {
        if (nouvelle == ancienne) return;
        // The question is built before the change because it also quotes the former category, read
        // from the current template.
        const std::string question = TraduireCle("EcnAffLettreTypeLaLettreType") + " '" + e.Copie.Libelle.Texte() + "' " +
                                     TraduireCle("EcnAffLettreTypeVaPasserDansCategorie") + " '" + LibelleCategorieLettre(nouvelle) +
                                     "' : " + TraduireCle("EcnAffLettreTypeLesRubriquesRelatives") + " '" +
                                     LireLibelleCategorieLettreType() + "' " + TraduireCle("EcnAffLettreTypeVontEtreSupprimees") +
                                     "\r\n" + TraduireCle("EcnAfLettreTypeContinuez");
        if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return;
        AllerALettreType(numero);
        ok = ModifierCategorieLettreType(nouvelle);
        if (ok) {
            // Three steps in order: the loaded text loses the fields that no longer apply, the
            // pane writes that text, and the new category then goes into the header of the file so
            // saved.
            if (Panneau->EditeurCharge() && Panneau->LettreChargee() == numero) Panneau->SupprimerRubriquesHorsCategorie(ancienne, nouvelle);
            Panneau->QuitterLettreType(true);
            EcrireCategorieCorps(numero, nouvelle);
        }
    }
    if (!ok) {
        RefusLettresTypes("EcnAffModeleCourrierDejaDansListe");
        Remplir();
        return;
    }
    MarquerModifieeLettresTypes();
    Remplir();
    // The number is 0 after a creation whose file couldn't be written; there is then no template
    // to select.
    if (numero && AllerALettreType(numero)) {
        e.Copie = LettreTypeCourante();
        ListeLettresType->ViderSelection();
        MontrerLettreType(numero);
        // the pane opens on the new or changed template
        etatLettresTypes.Affichee = 0;
        TraiterSelection();
    }
}

// Chooses the letter that follows this one, or removes the link. The creation row doesn't offer
// it: a new template gets its link once it exists.
void TFicheLettreType::EditerSuivante(TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
    continuer = false;
    if (LectureSeuleLettresTypes() || (liste->EtatSaisie & esCreation)) return;
    const LigneLettreType* l = LigneDe(row);
    if (!l || l->Entete || !AllerALettreType(l->Poignee)) return;
    const uint32_t numero = l->Poignee;
    const LettreType r = LettreTypeCourante();
    if (r.FichierPresent != 1) return;
    // A mask in which bit n admits category n. For category 1 it is 1 + 2 = 3, so the picker gets
    // letters of categories 0 and 1; for category 19 bits 0 and 19 are set.
    uint32_t categories;
    switch (r.Categorie) {
    case 0: categories = 1u; break;
    case 1: categories = 1u | 1u << 1; break;
    case 2: categories = 1u | 1u << 2; break;
    case 19: categories = 1u | 1u << 19; break;
    case 13: case 14: case 15: case 16: categories = 0; break;
    default: return;
    }
    if (!SelectionnerLettreType(ListeLettresType, categories)) return;
    const std::vector<uint32_t> choisis = ElementsChoisis();
    uint32_t ident = 0;
    // The picker answers with a record number while the link stores an Ident, so the chosen
    // template is made current to read it. An empty choice or a 0 leaves ident at 0, which removes
    // the link.
    if (!choisis.empty() && choisis.front() != 0 && AllerALettreType(choisis.front())) ident = LettreTypeCourante().Ident;
    // Reading the choice moved the current template. Without this return, the link would be
    // written into the chosen letter instead of the edited one.
    AllerALettreType(numero);
    // a template never follows itself
    if (ident == r.Ident) ident = 0;
    bool ok = ModifierLettreSuivanteLettreType(ident);
    // A template without a following letter keeps no delay, in line with the rule that EditerDelai
    // applies at entry.
    if (ok && ident == 0) ok = ModifierDelaiLettreType(0);
    if (ok) MarquerModifieeLettresTypes();
    else QApplication::beep();
    if (AllerALettreType(numero)) etatLettresTypes.Copie = LettreTypeCourante();
    Remplir();
}

void TFicheLettreType::EditerDelai(TVyxCustomList* liste, int col, int row, TypeToucheDeValidation& touche, bool& continuer) {
    continuer = false;
    if (LectureSeuleLettresTypes() || (liste->EtatSaisie & esCreation)) return;
    const LigneLettreType* l = LigneDe(row);
    if (!l || l->Entete || !AllerALettreType(l->Poignee)) return;
    const uint32_t numero = l->Poignee;
    const LettreType r = LettreTypeCourante();
    // The delay runs to the following letter, so it can't be entered before one is chosen.
    if (r.FichierPresent != 1 || r.LettreSuivante == 0) return;
    std::string texte = std::to_string(r.Delai);
    if (!SaisirDansCelluleListe(*liste, TTypeDonnee::tdMot, col, row, 3, true, true, nullptr, touche, texte)) return;
    if (FinSaisie & fsAbandonnee) return;
    // Text that isn't a number, or is too large for an int, makes stoi throw and ends as -1. It
    // then gets the same refusal as a value out of range: 0 and 365 are accepted, 366 is not.
    int valeur = -1;
    try {
        valeur = std::stoi(texte);
    } catch (...) {
        valeur = -1;
    }
    if (valeur < 0 || valeur > 365) {
        QApplication::beep();
        MessageLettresTypes(TraduireCle("EcnAffModeleCourrierDelaiMax"));
        Remplir();
        return;
    }
    AllerALettreType(numero);
    if (ModifierDelaiLettreType(valeur)) MarquerModifieeLettresTypes();
    else QApplication::beep();
    if (AllerALettreType(numero)) etatLettresTypes.Copie = LettreTypeCourante();
    Remplir();
}

// Deletes the displayed template after a confirmation. It asks for exactly one selected row;
// deleting several goes through SupprimerSelectionLettresTypes.
void TFicheLettreType::Supprimer() {
    if (LectureSeuleLettresTypes() || ListeLettresType->NombreLignesSelectionnees() != 1) return;
    const uint32_t numero = etatLettresTypes.Affichee;
    if (!AllerALettreType(numero) || LettreTypeSuppressionImpossible()) return;
    const std::string question = TraduireCle("TvlConstSupprimerModele") + "\r\n\"" +
                                 (LettreTypeCourante().Libelle.Texte() + " - ").substr(0, 23) + LireLibelleCategorieLettreType() + "\" ?";
    if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return;
    // With false the pane lets go of the text without writing it, as its file is about to lose its
    // template.
    Panneau->QuitterLettreType(false);
    AllerALettreType(numero);
    if (SupprimerLettreType()) MarquerModifieeLettresTypes();
    ListeLettresType->ViderSelection();
    etatLettresTypes.Affichee = 0;
    Remplir();
    TraiterSelection();
}

void TFicheLettreType::Dupliquer() {
    EtatLettresTypes& e = etatLettresTypes;
    if (LectureSeuleLettresTypes() || !AllerALettreType(e.Affichee)) return;
    const uint32_t source = e.Affichee;
    // Typed changes are written first, because the copy is made from the file on disk and would
    // otherwise lack them.
    Panneau->QuitterLettreType(true);
    AllerALettreType(source);
    e.Copie = LettreTypeCourante();
    std::string libelle = e.Copie.Libelle.Texte();
    const std::string copie = TraduireCle("EcnAffLettreTypeCopie");
    // A label that already begins with the copy wording loses its first 13 bytes, so that a copy
    // of a copy doesn't pile up prefixes. The min is needed for shorter labels, on which substr
    // would throw.
    if (QString::fromStdString(libelle).startsWith(QString::fromStdString(copie), Qt::CaseInsensitive)) libelle = libelle.substr(std::min<size_t>(13, libelle.size()));
    libelle = libelle.substr(0, 20);
    // Tries the numbers 2 to 10 until no template bears the label, each attempt cut to 20 bytes. A
    // label still taken after that is refused just below.
    for (int n = 2; n <= 10 && TrouverLettreTypeParLibelle(libelle); ++n)
        libelle = (copie + std::to_string(n) + TraduireCle("EcnAffLettreTypeDe") + " " + libelle).substr(0, 20);
    const double maintenant = Maintenant();
    if (TrouverLettreTypeParLibelle(libelle) ||
        !CreerLettreType(libelle, e.Copie.Categorie, e.Copie.LettreSuivante, e.Copie.Delai, "", maintenant, false, false)) {
        RefusLettresTypes("EcnAffModeleCourrierDejaDansListe");
        return;
    }
    const uint32_t numero = NumeroCourant(UniteLettresTypes());
    const double date = LettreTypeCourante().Date;
    // Without an editor the text goes from one file to the other as the bytes read; only the
    // header fields set below differ.
    TTvlCourrier document;
    bool ecrit = false;
    if (e.Copie.FichierPresent == 1 && document.Charger(e.Copie.Fichier.Texte(), false)) {
        document.Entete.LibelleLettreType = libelle.substr(0, 24);
        document.Entete.LettreTypeUtilisateur = 1;
        document.Entete.DateCourrier = maintenant;
        document.Entete.DateTampon = date;
        std::string nom = ".COU";
        ecrit = document.Sauver(nom, 255);
        AllerALettreType(numero);
        if (ecrit) {
            ModifierFichierLettreType(nom);
            ModifierFichierPresentLettreType(true);
        }
    }
    // When the source has no file, or reading or writing fails, the record just made is removed,
    // so no template without a body stays in the list.
    if (!ecrit && AllerALettreType(numero)) {
        SupprimerLettreType();
        MessageLettresTypes(TraduireCle("EcnAffLettreTypePbCreation"));
    }
    MarquerModifieeLettresTypes();
    ListeLettresType->ViderSelection();
    e.Affichee = 0;
    Remplir();
    TraiterSelection();
}

void Rafraichir() {
    TFicheLettreType* f = Fiche();
    if (!f) return;
    f->Remplir();
    // the selection handled as if just made: the pane follows a template renamed, deleted or moved
    etatLettresTypes.Affichee = f->Panneau->EditeurCharge() ? etatLettresTypes.Affichee : 0;
    f->TraiterSelection();
}

// Not under an entry in place: its rows would change beneath it; the entry's end rebuilds the list.
void RafraichirHorsSaisie() {
    TFicheLettreType* f = Fiche();
    if (!f) return;
    if (f->ListeLettresType->Liste->EtatSaisie != 0 || QApplication::activeModalWidget()) {
        // Tried again every 100 ms until the entry or dialog has ended. The timer is tied to the
        // form and dies with it, and a page closed in the meantime stops the retries at the test
        // above.
        QTimer::singleShot(100, f, [] { RafraichirHorsSaisie(); });
        return;
    }
    Rafraichir();
}

// Tab 8 is the one whose bit is set in the commands' mask in InitialiserFicheLettreType; the two
// must change together.
bool LettresTypesCourantes() { return OngletCourant == 8 && Fiche() != nullptr; }

} // namespace

void AfficherPageLettresTypes(QWidget* hote) {
    EtatLettresTypes& e = etatLettresTypes;
    if (e.PageActive) return;
    // MasquerPageLettresTypes hides the page without destroying its form, so a form from an
    // earlier display may remain. It is taken off the register of open forms before its deletion.
    if (ficheLettreType) {
        DesinscrireFicheOuverte(ficheLettreType.data());
        delete ficheLettreType.data();
    }
    // Raised before the file check, so that a second request arriving meanwhile returns at once
    // instead of building another form.
    e.PageActive = true;
    e.Affichee = 0;
    ficheLettreType = new TFicheLettreType();
    TFicheLettreType* f = ficheLettreType.data();
    f->PanelLettreType->hide();
    if (!FichiersLettresTypesVerifies()) PatienterPendantProcedure(TraduireCle("EcnAffLettreTypeRechercheLettres"), [] { VerifierFichiersLettresTypes(); });
    e.EcranConstruit = true;
    PoserDansHote(f->PanelLettreType, hote);
    f->PanelLettreType->show();
    // a change of the templates, from this station or another, rebuilds the list
    e.Suivi = SuivreTablesModifiees([](const std::set<std::string>& tags) {
        // The rebuild is queued, so it runs after the notification has returned and not inside it;
        // it is dropped if the form is destroyed first.
        if (tags.count(".LTY") && Fiche()) QMetaObject::invokeMethod(Fiche(), [] { RafraichirHorsSaisie(); }, Qt::QueuedConnection);
    });
    Rafraichir();
}

void MasquerPageLettresTypes() {
    EtatLettresTypes& e = etatLettresTypes;
    if (!e.PageActive) return;
    // The subscription ends before the pane saves, so that the page is no longer told of table
    // changes while it closes.
    if (e.Suivi) CesserSuiviTables(e.Suivi);
    e.Suivi = 0;
    if (TFicheLettreType* f = ficheLettreType.data()) {
        f->Panneau->QuitterLettreType(true);
        f->PanelLettreType->hide();
        // The panel goes back under its form: destroying the host page then leaves it alone, and
        // destroying the form takes it along.
        f->PanelLettreType->setParent(f);
        InscrireFicheOuverte(static_cast<QWidget*>(f), nullptr);
    }
    e.EcranConstruit = false;
    e.PageActive = false;
    e.Affichee = 0;
}

void AppliquerVerificationOrthographeLettresTypes() {
    if (TFicheLettreType* f = Fiche()) f->Panneau->AppliquerVerificationOrthographe();
}

void RafraichirListeLettresTypes() { Rafraichir(); }

void SupprimerSelectionLettresTypes() {
    if (!Fiche() || LectureSeuleLettresTypes()) return;
    bool supprimee = false;
    // The loop runs on a copy, so a change of the selection during the deletions can't disturb it.
    // The call stands to the left of the || so that it is made for each template, even after a
    // first success.
    for (uint32_t n : std::vector<uint32_t>(etatLettresTypes.LettresChoisies)) supprimee = SupprimerLettreTypeParPointeur(n) || supprimee;
    if (supprimee) MarquerModifieeLettresTypes();
    Fiche()->Panneau->QuitterLettreType(false);
    Fiche()->ListeLettresType->ViderSelection();
    Rafraichir();
}

// Headers are selected along with the templates. As soon as several rows are taken,
// TraiterSelection writes the typed text and closes the pane.
void ToutSelectionnerLettresTypes() {
    TFicheLettreType* f = Fiche();
    if (!f) return;
    for (size_t i = 0; i < f->Lignes.size(); ++i) f->ListeLettresType->SelectionnerLigne(int(i) + 1);
    f->ListeLettresType->Invalidate();
    f->TraiterSelection();
}

void ToutExtraireLettresTypes() {
    AfficherToutesLettresTypes(true);
    Rafraichir();
}

void ExtraireSelectionLettresTypes() {
    // The selection is copied before anything changes; all templates are then put aside and only
    // the chosen ones brought back. Headers are not in this list, so a selection of headers alone
    // leaves no template shown.
    const std::vector<uint32_t> choisies = etatLettresTypes.LettresChoisies;
    AfficherToutesLettresTypes(false);
    for (uint32_t n : choisies) ModifierAfficheeLettreTypeParPointeur(n, true);
    Rafraichir();
}

// Puts the selected templates aside without deleting them; ToutExtraireLettresTypes brings them
// back.
void EnleverSelectionLettresTypes() {
    for (uint32_t n : std::vector<uint32_t>(etatLettresTypes.LettresChoisies)) ModifierAfficheeLettreTypeParPointeur(n, false);
    if (TFicheLettreType* f = Fiche()) f->ListeLettresType->ViderSelection();
    Rafraichir();
}

void DupliquerSelectionLettresTypes() {
    if (TFicheLettreType* f = Fiche()) f->Dupliquer();
}

void RestaurerOriginalLettreType() {
    if (TFicheLettreType* f = Fiche(); f && !LectureSeuleLettresTypes()) f->Panneau->RestaurerOriginalLettreType();
}

void LancerCorrecteurLettresTypes() {
    if (TFicheLettreType* f = Fiche()) f->Panneau->LancerLeCorrecteur();
}

void ImprimerLettresTypes() {
    TFicheLettreType* f = Fiche();
    if (!f) return;
    // The printing gets both the selected templates and all those listed, in the order of the list
    // and without headers.
    std::vector<uint32_t> listees;
    for (const LigneLettreType& l : f->Lignes)
        if (!l.Entete) listees.push_back(l.Poignee);
    LancerImpressionLettresTypes(etatLettresTypes.LettresChoisies, listees);
}

bool PageLettresTypesAffichee() { return Fiche() != nullptr; }
QWidget* PanelBoutonsLettresTypes() { return Fiche() ? Fiche()->PanelBoutons : nullptr; }
TVyxSortedStringList* ListeLettresTypes() { return Fiche() ? Fiche()->ListeLettresType : nullptr; }
QComboBox* FiltreLettresTypesCombo() { return Fiche() ? Fiche()->CBLettreType : nullptr; }
QPushButton* BoutonDupliquerLettresTypes() { return Fiche() ? Fiche()->BtnDupliquer : nullptr; }
TPanneauLettreType* PanneauLettresTypes() { return Fiche() ? Fiche()->Panneau : nullptr; }

// The index depends on the filters offered in this base; -1 when the page isn't shown or the
// filter isn't offered.
int IndexFiltreLettresTypes(FiltreLettresTypes filtre) {
    TFicheLettreType* f = Fiche();
    if (!f) return -1;
    const auto i = std::find(f->Filtres.begin(), f->Filtres.end(), filtre);
    return i == f->Filtres.end() ? -1 : int(i - f->Filtres.begin());
}

// One value for each row, headers included, so that positions match those of the list.
std::vector<uint32_t> LignesListeLettresTypes() {
    std::vector<uint32_t> p;
    if (TFicheLettreType* f = Fiche())
        for (const LigneLettreType& l : f->Lignes) p.push_back(l.Poignee);
    return p;
}

uint32_t LettreTypeAffichee() { return etatLettresTypes.Affichee; }
int PremiereLigneLettresTypes() { return Fiche() ? Fiche()->ListeLettresType->Liste->FixedRows() : 0; }

void InitialiserFicheLettreType() {
    TRegistreCoquille& r = RegistreCoquille();
    const uint32_t onglet = 1u << 8;
    const auto modifiable = [] { return LettresTypesCourantes() && !LectureSeuleLettresTypes(); };
    // each command is enabled only where it would change something
    const auto choisies = [] { return LettresTypesCourantes() && !etatLettresTypes.LettresChoisies.empty(); };
    // True when at least one template is put aside. The callback returns true at the first one
    // found, which ends the walk, and the flag keeps that answer; an empty table leaves it false.
    const auto masquees = [] {
        if (!LettresTypesCourantes()) return false;
        bool une = false;
        LettresTypesParcourir(
            [](void* d) {
                *static_cast<bool*>(d) = LettreTypeCourante().Affichee != 1;
                return *static_cast<bool*>(d);
            },
            &une);
        return une;
    };
    const auto duplicable = [modifiable] {
        if (!modifiable()) return false;
        // Read directly by its number, so that working out whether the command is enabled doesn't
        // move the current template.
        const std::optional<LettreType> r = LireEnregistrement<LettreType>(etatLettresTypes.Affichee);
        return etatLettresTypes.Affichee != 0 && r && r->FichierPresent == 1;
    };
    // one template shown, its body loaded or its file lost: restoring is what brings a lost one back
    const auto restaurable = [modifiable] { return modifiable() && etatLettresTypes.Affichee != 0; };
    struct CommandeLettresTypes {
        const char* Id;
        const char* Libelle;
        int32_t Ordre;
        void (*Executer)();
        std::function<bool()> Active;
    };
    for (const CommandeLettresTypes& c : {CommandeLettresTypes{"CmdToutExtraire", "EcnCmdToutExtraireLettresTypes", 20, ToutExtraireLettresTypes, masquees},
                                          CommandeLettresTypes{"CmdExtraireSelection", "EcnCmdExtraireSelectionLettresTypes", 21, ExtraireSelectionLettresTypes, choisies},
                                          CommandeLettresTypes{"CmdEnleverSelection", "EcnCmdEnleverSelectionLettresTypes", 22, EnleverSelectionLettresTypes, choisies},
                                          CommandeLettresTypes{"CmdDupliquerLaSelection", "EcnCmdDupliquerSelectionLettresTypes", 23, DupliquerSelectionLettresTypes, duplicable},
                                          CommandeLettresTypes{"CmdRestaurerLOriginal", "EcnCmdRestaurerOriginalLettreType", 24, RestaurerOriginalLettreType, restaurable}}) {
        TCommandeCoquille k;
        k.Id = c.Id;
        k.Libelle = c.Libelle;
        k.Menu = "MenuEdition";
        k.Ordre = c.Ordre;
        k.Onglets = onglet;
        // Copied into a local so that the lambda holds the pointer itself and not a reference to a
        // table entry that ends with the loop.
        void (*executer)() = c.Executer;
        k.Executer = [executer](int32_t) { executer(); };
        k.Active = c.Active;
        r.AjouterCommande(std::move(k));
    }
    r.AjouterRepondeur("CmdToutSelectionner", {"LettresTypes", [] { return LettresTypesCourantes() && !Fiche()->Lignes.empty(); },
                                                [](int32_t) { ToutSelectionnerLettresTypes(); }});
    r.AjouterRepondeurImpression("LettresTypes", [](bool requeteSeule) {
        if (!LettresTypesCourantes()) return false;
        // With requeteSeule the answer only says whether this page can print; nothing is launched.
        if (!requeteSeule) ImprimerLettresTypes();
        return true;
    });
    r.AjouterRepondeur("CmdSupprimerSelection", {"LettresTypes", [modifiable] { return modifiable() && !etatLettresTypes.LettresChoisies.empty(); },
                                                  [](int32_t) { SupprimerSelectionLettresTypes(); }});
    // the spell check of the body, wherever the focus is on the page; an entry in place ends first
    r.AjouterRepondeur("BtnCorrecteur", {"LettresTypes",
                                         [modifiable] { return LettresTypesCourantes() && (TesterSaisieEnCours() || (modifiable() && Fiche()->Panneau->EditeurCharge())); },
                                         [](int32_t) { LancerCorrecteurLettresTypes(); }});
}

void FinaliserFicheLettreType() {
    // Hiding comes first: it writes the typed text and ends the subscription while the form still
    // exists. The state is then reset, so a later display starts from an empty selection.
    MasquerPageLettresTypes();
    if (ficheLettreType) {
        DesinscrireFicheOuverte(ficheLettreType.data());
        delete ficheLettreType.data();
    }
    ficheLettreType = nullptr;
    etatLettresTypes = EtatLettresTypes{};
}

} // namespace tvl
