/*
 * Runs the modal dialog that pairs imported teachers, classes, groups or subjects having no
 * counterpart with records of the base. OuvrirCorrespondanceVyx creates the form, whose
 * constructor fills a private table, lignes_, from the import store of the form's kind. Editing a
 * row opens the selection dialog, and the answer goes through Affecter or Reinitialiser into both
 * the row and the import store. Valider then records the chosen pairs and starts the import step
 * or creates what is left. Much of the code works on a table's current record, so positions are
 * saved or set again around calls that move them.
 */
#include "timetable/FicheCorrespondanceVyx.h"

#include <QApplication>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "basefile/FamillesTables.h"
#include "controls/EmploiDuTempsPourEcrans.h"
#include "controls/VclDessin.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "tables/emploidutemps/TvlCorrespondanceVyx.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

// The one open form, through which the free ProposerEntiteBase and the selection dialog's Cancel
// handler reach it; null when none is open.
TFicheCorrespondanceVyx* FicheCorrespondanceVyx = nullptr;

namespace {

using vcl::TRect;

// The first index gives the order on screen, and the list's row numbers are positions in it. The
// second is keyed on the counterpart's ident.
constexpr uint32_t kIndexLignesNoms = 1, kIndexLignesEntite = 2;
constexpr int kLargeurListeCorrespondance = 395;
constexpr uint32_t kFormatCelluleCorrespondance = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;

// The entity kind of the correspondence table and of the selection dialog, by form kind.
uint8_t GenreEntiteCorrespondance(uint8_t genreFiche) {
    // Any form kind other than the three listed is treated as subjects, here and in the other
    // switches on the kind.
    switch (genreFiche) {
    case kFicheCorrespondanceProfesseurs: return kCorrespondanceProfesseur;
    case kFicheCorrespondanceClasses: return kCorrespondanceClasse;
    case kFicheCorrespondanceGroupes: return kCorrespondanceGroupe;
    default: return kCorrespondanceMatiere;
    }
}

// The selection dialog's kind that lists them, whose extracted-only option the pre-selection reads.
uint8_t GenreDialogueCorrespondance(uint8_t genreFiche) {
    switch (genreFiche) {
    case kFicheCorrespondanceProfesseurs: return 8;
    case kFicheCorrespondanceClasses: return 13;
    case kFicheCorrespondanceGroupes: return 12;
    default: return 5;
    }
}

// This word becomes part of translation keys in DefinirTextes, so its spelling must match the
// keys: "Vyx" and "Groupe" give "EcnCorrespondanceVyxGroupe".
const char* PartieEntiteCorrespondance(uint8_t genreFiche) {
    switch (genreFiche) {
    case kFicheCorrespondanceProfesseurs: return "Prof";
    case kFicheCorrespondanceClasses: return "Classe";
    case kFicheCorrespondanceGroupes: return "Groupe";
    default: return "Matiere";
    }
}

// The first three characters, without regard to case.
bool MemeDebutCorrespondance(const std::string& a, const std::string& b) {
    // "Martin" and "MARCHAND" both reduce to the same three letters and match, while "Ma" and
    // "Martin" do not, since a shorter text is not padded to fit.
    ShortString<3> x, y;
    x.Affecter(a.substr(0, 3));
    y.Affecter(b.substr(0, 3));
    return ComparerChaineCourte(&x, &y, sizeof x) == 0;
}

// Finds the staged row of that ident and makes it current. The key is written into the store's
// current record before the search, so fields still needed from the former row must be copied
// beforehand. Only status 1 counts as found.
template <class Ligne>
bool AllerAuStockageCorrespondance(TTableStockage* store, int32_t ident) {
    if (!store) return false;
    EnregistrementCourant<Ligne>(store).Ident = ident;
    StockageChercherCle(store, kIndexImportIdent);
    return StockageStatut == 1;
}

// The store's rows in ident order, each made current and handed over as a reference.
template <class Ligne, class Action>
void ParcourirStockageCorrespondance(TTableStockage* store, Action action) {
    if (!store) return;
    // The walk goes on from whichever row is current when the action returns. An action that moves
    // the store must therefore come back to its row, or rows would be skipped or visited twice.
    TPositionSauvee position(store);
    for (bool ok = StockageAllerAuPremier(store, kIndexImportIdent); ok; ok = StockageAllerAuSuivant(store, kIndexImportIdent))
        action(EnregistrementCourant<Ligne>(store));
}

template <class P, class L>
bool TientCorrespondance(const P& predicat, const L& ligne) {
    // A predicate that was not supplied accepts every row.
    return !predicat || predicat(ligne);
}

std::string NomProfesseurDIdentCorrespondance(uint32_t ident, std::string* prenom) {
    TTableStockage* t = UniteProfesseurs().Table();
    if (!t) return {};
    TPositionSauvee position(t);
    // The table is moved to find the teacher, and the guard keeps its former position. The texts
    // are copied out before the guard ends, so the returned name does not depend on the record
    // staying current. When nothing is found, prenom is left untouched.
    if (!ProfesseursTrouverParIdent(ident)) return {};
    if (prenom) *prenom = ProfesseurCourant().Prenom.Texte();
    return ProfesseurCourant().Nom.Texte();
}

std::string NomClasseDIdentCorrespondance(uint32_t ident) {
    TTableStockage* t = UniteClasses().Table();
    if (!t) return {};
    TPositionSauvee position(t);
    return ClassesTrouverParIdent(ident) ? ClasseCourante().Nom.Texte() : std::string();
}

std::string NomGroupeDIdentCorrespondance(uint32_t ident) {
    TTableStockage* t = UniteGroupes().Table();
    if (!t) return {};
    TPositionSauvee position(t);
    return GroupesTrouverParIdent(ident) ? GroupeCourant().Nom.Texte() : std::string();
}

std::string LibelleMatiereDIdentCorrespondance(uint32_t ident, std::string* code) {
    TTableStockage* t = UniteMatieres().Table();
    if (!t) return {};
    TPositionSauvee position(t);
    // The label is the main name and the code the second one, the same order the rows and the
    // correspondence table use for subjects.
    if (!MatieresTrouverParIdent(ident)) return {};
    if (code) *code = MatiereCourante().Code.Texte();
    return MatiereCourante().Libelle.Texte();
}

// The nearest record at or after (forward) or at or before the current one that `garder` takes,
// along the index; none: 0.
template <class Garder>
uint32_t ChercherVoisinCorrespondance(TTableStockage* t, uint32_t index, bool avant, Garder garder) {
    // `avant` true steps towards the previous records, false towards the next ones. The current
    // record is tested before any step, so one that already suits is returned as it is; with no
    // current record the loop does not start.
    for (bool ok = StockageNumeroRecordCourant(t) != 0; ok; ok = avant ? StockageAllerAuPrecedent(t, index) : StockageAllerAuSuivant(t, index))
        if (garder()) return StockageNumeroRecordCourant(t);
    return 0;
}

} // namespace

// The import's callbacks are held by the form itself, so they remain valid for its whole life. The
// order of the construction matters: the row table and its indexes come first, then Remplir, and
// Actualiser last because it counts the rows.
TFicheCorrespondanceVyx::TFicheCorrespondanceVyx(uint8_t genre, uint8_t mode, ImportPourCorrespondance import, QWidget* owner)
    : vcl::TForm(owner), genre_(genre), mode_(mode), import_(std::move(import)) {
    setObjectName("FicheCorrespondanceVyx");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    Font().SetName("Arial");
    Font().SetSize(8);
    setFixedSize(419, 470);

    LabelTitre = vcl::Child<vcl::TLabel>(this, "LabelTitre");
    LabelTitre->Font().SetStyle(vcl::fsBold);
    LabelTitre->SetBounds(12, 8, kLargeurListeCorrespondance, 18);
    // Four lines spaced by 30 pixels: the last one starts at 30 + 90 = 120 and ends at 148, just
    // above the list at 156.
    for (int i = 0; i < 4; ++i) {
        LabelExplication[i] = vcl::Child<vcl::TLabel>(this, "LabelExplication" + std::to_string(i + 1));
        LabelExplication[i]->SetWordWrap(true);
        LabelExplication[i]->SetBounds(12, 30 + 30 * i, kLargeurListeCorrespondance, 28);
    }
    ListeCorrespondance = vcl::Child<TVyxSortedStringList>(this, "ListeCorrespondance");
    ListeCorrespondance->SetBounds(12, 156, kLargeurListeCorrespondance, 262);
    auto* l = ListeCorrespondance->Liste;
    l->SetColor(vcl::clWhite);
    l->SetFixedCols(0);
    l->SetScrollBars(TScrollStyle::ssVertical);
    l->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goThumbTracking);
    l->SetVyxOptions(AvecModification);

    // Drawing the list walks through lignes_, and choosing moves other tables, so the list can
    // save and restore both sets of positions. They are restored in the reverse order of the
    // saving.
    ListeCorrespondance->SurSauverPointeurs = [this](vcl::TObject*) {
        if (lignes_) StockageSauverPosition(lignes_);
        SauverPositionsTables();
    };
    ListeCorrespondance->SurRestaurerPointeurs = [this](vcl::TObject*) {
        RestaurerPositionsTables();
        if (lignes_) StockageRestaurerPosition(lignes_);
    };
    ListeCorrespondance->SurAccederAuPremier = [this](vcl::TObject*, TListCoord c) {
        // The list counts its fixed title row and AllerALigne counts data rows from 1: with one
        // title row, Y = 1 gives row 1.
        return AllerALigne(c.Y - ListeCorrespondance->Liste->FixedRows() + 1);
    };
    // Advancing follows the same index as AllerALigne; another one would show rows that do not
    // match their numbers.
    ListeCorrespondance->SurAvancer = [this](vcl::TObject*, TListCoord) { return lignes_ && StockageAllerAuSuivant(lignes_, kIndexLignesNoms); };
    ListeCorrespondance->SurSelection = [this](vcl::TObject*) {
        // The selected row becomes the current record of lignes_; with no selection the position
        // is left alone.
        if (ListeCorrespondance->NombreLignesSelectionnees() > 0) AllerALigne(ListeCorrespondance->LigneSelectionnee(1));
    };

    BoutonValider = vcl::Child<vcl::TButton>(this, "BoutonValider");
    BoutonValider->SetCaption(TraduireCle("EcnCorrespondanceVyxValider"));
    BoutonValider->Font().SetStyle(vcl::fsBold);
    // 12 + 395 - 90 = 317, which puts the button's right edge at 407, level with the list's.
    BoutonValider->SetBounds(12 + kLargeurListeCorrespondance - 90, 430, 90, 25);
    BoutonValider->OnClick = [this](vcl::TObject*) { Valider(); };
    BoutonAnnulerImport = vcl::Child<vcl::TButton>(this, "BoutonAnnulerImport");
    BoutonAnnulerImport->SetCaption(TraduireCle("EcnCorrespondanceVyxAnnulerImportation"));
    BoutonAnnulerImport->SetBounds(12, 430, 150, 25);
    BoutonAnnulerImport->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    // Cancelling the import is offered once courses have been imported, for classes in Sconet mode
    // and for subjects in StsWeb mode; in the other cases the button is hidden.
    BoutonAnnulerImport->setVisible(import_.CoursImportes || (genre_ == kFicheCorrespondanceClasses && mode_ == kModeCorrespondanceSconet) ||
                                    (genre_ == kFicheCorrespondanceMatieres && mode_ == kModeCorrespondanceStsWeb));

    StockageCreerTable(lignes_, 0, sizeof(LigneCorrespondanceVyx), 2);
    if (lignes_) {
        // The key parts are declared by the address of fields inside the table's current record,
        // hence this reference, which serves for nothing else.
        const LigneCorrespondanceVyx& b = EnregistrementCourant<LigneCorrespondanceVyx>(lignes_);
        // Both names form a unique key; Ajouter relies on it to merge staged rows that carry the
        // same names.
        StockageDefinirIndex(lignes_, kIndexLignesNoms, 2, true);
        StockageDefinirPartieCle(lignes_, kIndexLignesNoms, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
        StockageDefinirPartieCle(lignes_, kIndexLignesNoms, 2, &b.Second, sizeof b.Second, ComparerChaineCourte);
        // Not unique, since many rows have no counterpart, and so 0 here, at the same time.
        StockageDefinirIndex(lignes_, kIndexLignesEntite, 1, false);
        StockageDefinirPartieCle(lignes_, kIndexLignesEntite, 1, &b.Entite, 4, ComparerCardinal);
    }
    ListeCorrespondance->SupprimerColonnes();
    l->SetFixedRows(1);
    Remplir();
    DefinirTextes();
    DeclarerColonnes();
    Actualiser();
}

TFicheCorrespondanceVyx::~TFicheCorrespondanceVyx() {
    StockageLibererTable(lignes_);
    lignes_ = nullptr;
    // The global pointer is cleared only if it designates this form, so destroying another
    // instance leaves the open one reachable.
    if (FicheCorrespondanceVyx == this) FicheCorrespondanceVyx = nullptr;
}

int TFicheCorrespondanceVyx::NombreLignes() const { return lignes_ ? int(StockageNombreRecords(lignes_)) : 0; }

bool TFicheCorrespondanceVyx::AllerALigne(int ligne) const {
    // Row numbers start at 1 and follow the names' order. Row 0, or one past the end, is refused
    // before the table moves.
    return lignes_ && ligne > 0 && ligne <= NombreLignes() && StockageAllerALaPosition(lignes_, kIndexLignesNoms, uint32_t(ligne));
}

bool TFicheCorrespondanceVyx::Ajouter(const std::string& nom, const std::string& second, int32_t ident, uint32_t entite) {
    if (!lignes_) return false;
    // The imported names are kept apart by ident because MettreAJourStockage replaces them in the
    // import store once a counterpart is chosen. They are noted even when the row itself turns out
    // to be a duplicate.
    nomsImportes_[ident] = {nom, second};
    LigneCorrespondanceVyx& r = LigneCourante();
    // The current record may still hold the values of the previous row, so it is cleared before
    // being filled.
    r = LigneCorrespondanceVyx{};
    r.Nom.Affecter(nom);
    r.Second.Affecter(second);
    // Must be set before the counterpart text is worked out, since TexteAction finds the staged
    // teacher through the current row's ident.
    r.IdentImport = ident;
    // the row shows the counterpart a correspondence already gives, else the import's action
    std::string base, baseSecond;
    if (entite == 0) base = TexteAction();
    else if (genre_ == kFicheCorrespondanceProfesseurs) base = NomProfesseurDIdentCorrespondance(entite, &baseSecond);
    else if (genre_ == kFicheCorrespondanceClasses) base = NomClasseDIdentCorrespondance(entite);
    else if (genre_ == kFicheCorrespondanceGroupes) base = NomGroupeDIdentCorrespondance(entite);
    else base = LibelleMatiereDIdentCorrespondance(entite, &baseSecond);
    LigneCourante().CoteBase.Affecter(base);
    LigneCourante().SecondBase.Affecter(baseSecond);
    // two staged rows of the same names share one row, and so one correspondence
    return StockageAjouterRecord(lignes_);
}

std::string TFicheCorrespondanceVyx::TexteAction() const {
    switch (genre_) {
    case kFicheCorrespondanceProfesseurs: {
        bool creer = true;
        // Teachers alone have two possible actions. Without a predicate, or if the staged row is
        // not found, the text announces a creation. The search moves ImportProfesseurs, which a
        // caller walking through that store has to allow for.
        if (import_.ProfesseurACreer && AllerAuStockageCorrespondance<LigneImportProfesseur>(ImportProfesseurs, LigneCourante().IdentImport))
            creer = import_.ProfesseurACreer(EnregistrementCourant<LigneImportProfesseur>(ImportProfesseurs));
        return TraduireCle(creer ? "EcnCorrespondanceVyxAjouterProf" : "EcnCorrespondanceVyxIgnorerProf");
    }
    case kFicheCorrespondanceClasses: return TraduireCle("EcnCorrespondanceVyxAjouterClasse");
    case kFicheCorrespondanceGroupes: return TraduireCle("EcnCorrespondanceVyxAjouterGroupe");
    default: return TraduireCle("EcnCorrespondanceVyxAjouterMatiere");
    }
}

void TFicheCorrespondanceVyx::Remplir() {
    // In these two modes all unmatched classes and groups are listed without asking the import
    // whether it needs them; teachers and subjects are filtered in every mode.
    const bool structure = mode_ == kModeCorrespondanceSconet || mode_ == kModeCorrespondanceStsWeb;
    // A staged entity the table already matches takes that match; the row then serves to change it.
    const auto apparier = [](TTableStockage* store, uint32_t& match, const std::string& nom, const std::string& second, uint8_t genre) {
        // match refers to a field of the store's current record, so assigning it and then
        // modifying the record is enough to save it. When the table knows no match, the returned
        // value is the 0 that was already there.
        if (const auto e = ChercherCorrespondanceVyx(nom, second, genre)) {
            match = *e;
            StockageModifierRecord(store);
        }
        return match;
    };
    switch (genre_) {
    case kFicheCorrespondanceProfesseurs:
        ParcourirStockageCorrespondance<LigneImportProfesseur>(ImportProfesseurs, [&](LigneImportProfesseur& p) {
            // A teacher already tied to one of the base needs no row.
            if (p.Professeur != 0 || !TientCorrespondance(import_.ProfesseurAMontrer, p)) return;
            const uint32_t e = apparier(ImportProfesseurs, p.Professeur, p.Nom.Texte(), p.Prenom.Texte(), kCorrespondanceProfesseur);
            // A copy is needed because p refers to the store's current record, which Ajouter can
            // change through TexteAction.
            const LigneImportProfesseur copie = EnregistrementCourant<LigneImportProfesseur>(ImportProfesseurs);
            Ajouter(copie.Nom.Texte(), copie.Prenom.Texte(), copie.Ident, e);
            // Returns to the teacher just handled so that the walk continues from the right place.
            AllerAuStockageCorrespondance<LigneImportProfesseur>(ImportProfesseurs, copie.Ident);
        });
        break;
    case kFicheCorrespondanceClasses:
        ParcourirStockageCorrespondance<LigneImportClasse>(ImportClasses, [&](LigneImportClasse& c) {
            // Outside the structure modes, a class is shown only if the import says it needs it.
            if (c.Classe != 0 || !(structure || TientCorrespondance(import_.ClasseNecessaire, c))) return;
            const uint32_t e = apparier(ImportClasses, c.Classe, c.Nom.Texte(), "", kCorrespondanceClasse);
            // Same pattern as for teachers: copy the row, add it, then come back to it before the
            // walk goes on.
            const LigneImportClasse copie = EnregistrementCourant<LigneImportClasse>(ImportClasses);
            Ajouter(copie.Nom.Texte(), "", copie.Ident, e);
            AllerAuStockageCorrespondance<LigneImportClasse>(ImportClasses, copie.Ident);
        });
        break;
    case kFicheCorrespondanceGroupes:
        ParcourirStockageCorrespondance<LigneImportGroupe>(ImportGroupes, [&](LigneImportGroupe& g) {
            if (g.Groupe != 0 || !(structure || TientCorrespondance(import_.GroupeNecessaire, g))) return;
            const uint32_t e = apparier(ImportGroupes, g.Groupe, g.Nom.Texte(), "", kCorrespondanceGroupe);
            const LigneImportGroupe copie = EnregistrementCourant<LigneImportGroupe>(ImportGroupes);
            Ajouter(copie.Nom.Texte(), "", copie.Ident, e);
            AllerAuStockageCorrespondance<LigneImportGroupe>(ImportGroupes, copie.Ident);
        });
        break;
    default:
        ParcourirStockageCorrespondance<LigneImportMatiere>(ImportMatieres, [&](LigneImportMatiere& m) {
            if (m.Matiere != 0 || !TientCorrespondance(import_.MatiereNecessaire, m)) return;
            // The label goes in as the name and the code as the second name, so the pair searched
            // here has the same order as the one Valider records.
            const uint32_t e = apparier(ImportMatieres, m.Matiere, m.Libelle.Texte(), m.Code.Texte(), kCorrespondanceMatiere);
            const LigneImportMatiere copie = EnregistrementCourant<LigneImportMatiere>(ImportMatieres);
            Ajouter(copie.Libelle.Texte(), copie.Code.Texte(), copie.Ident, e);
            AllerAuStockageCorrespondance<LigneImportMatiere>(ImportMatieres, copie.Ident);
        });
        break;
    }
}

void TFicheCorrespondanceVyx::DefinirTextes() {
    static const char* const kTitres[] = {"EcnCorrespondanceVyxMiseEnCorresProf", "EcnCorrespondanceVyxMiseEnCorresClasse",
                                          "EcnCorrespondanceVyxMiseEnCorresGroupe", "EcnCorrespondanceVyxMiseEnCorrespondance"};
    // The form kind is the index, so the titles must stay in the order of the kinds; a kind of 4
    // or more takes the last title.
    SetCaption(TraduireCle(kTitres[genre_ < 4 ? genre_ : 3]));
    const bool classeOuGroupe = genre_ == kFicheCorrespondanceClasses || genre_ == kFicheCorrespondanceGroupes;
    // Import type 6 is tested first and wins over the mode. Sconet texts exist here for classes
    // and groups only: another kind in Sconet mode uses the "Vyx" family.
    const std::string famille = import_.TypeImport == 6                                  ? "VyxDm"
                                : mode_ == kModeCorrespondanceStsWeb                     ? "StsWeb"
                                : mode_ == kModeCorrespondanceSconet && classeOuGroupe ? "Sconet"
                                                                                         : "Vyx";
    const std::string racine = "EcnCorrespondance" + famille + PartieEntiteCorrespondance(genre_);
    LabelTitre->SetCaption(TraduireCle(racine + "SansCorres"));
    for (int i = 0; i < 4; ++i) {
        // For subjects the first key has no number, so the four suffixes are none, 2, 3 and 4; the
        // other kinds use 1 to 4.
        const std::string suffixe = genre_ == kFicheCorrespondanceMatieres && i == 0 ? "" : std::to_string(i + 1);
        LabelExplication[i]->SetCaption(TraduireCle(racine + suffixe));
    }
}

void TFicheCorrespondanceVyx::DeclarerColonnes() {
    struct Colonne {
        const char* Nom;
        int Largeur;
        const char* Titre;
        // A plain function pointer suffices because the lambdas below capture nothing; each builds
        // its text from the row alone.
        std::string (*Texte)(const LigneCorrespondanceVyx&);
    };
    const auto nom = [](const LigneCorrespondanceVyx& l) { return l.Nom.Texte(); };
    const auto second = [](const LigneCorrespondanceVyx& l) { return l.Second.Texte(); };
    const auto base = [](const LigneCorrespondanceVyx& l) { return l.CoteBase.Texte(); };
    const auto baseEtSecond = [](const LigneCorrespondanceVyx& l) { return l.CoteBase.Texte() + "  " + l.SecondBase.Texte(); };
    const auto secondEtBase = [](const LigneCorrespondanceVyx& l) { return l.SecondBase.Texte() + "  " + l.CoteBase.Texte(); };
    std::vector<Colonne> colonnes;
    switch (genre_) {
    case kFicheCorrespondanceProfesseurs:
        colonnes = {{"1", 125, "EcnCorrespondanceVyxNom", nom},
                    {"2", 80, "EcnCorrespondanceVyxPrenom", second},
                    {"3", 185, "EcnCorrespondanceVyxCorrespondance", baseEtSecond}};
        break;
    case kFicheCorrespondanceClasses:
        colonnes = {{"1", 195, "EcnCorrespondanceVyxClasses", nom}, {"2", 195, "EcnCorrespondanceVyxCorrespondance", base}};
        break;
    case kFicheCorrespondanceGroupes:
        colonnes = {{"1", 195, "EcnCorrespondanceVyxGroupes", nom}, {"2", 195, "EcnCorrespondanceVyxCorrespondance", base}};
        break;
    default:
        // Subjects show their code before their label, on both sides, although the row stores the
        // label first.
        colonnes = {{"1", 50, "EcnCorrespondanceVyxCode", second},
                    {"2", 150, "EcnCorrespondanceVyxLibelle", nom},
                    {"3", 185, "EcnCorrespondanceVyxCorrespondance", secondEtBase}};
        break;
    }
    for (const Colonne& c : colonnes) {
        // The title and the text function are copied into the handlers, which outlive the local
        // vector of columns; a reference to c would be left dangling.
        const std::string titre = TraduireCle(c.Titre);
        const auto texte = c.Texte;
        ListeCorrespondance->AjouterColonne(
            c.Nom, c.Largeur,
            [titre](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                auto& k = liste->Canvas();
                k.Brush.Color = liste->FixedColor();
                k.FillRect(r);
                k.Font.SetStyle(vcl::fsBold);
                k.Font.SetColor(vcl::clBlack);
                DessinerTexteCentreMultiligne(k, r, titre, liste->isEnabled());
            },
            nullptr,
            [this, texte](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState etat) {
                auto& k = liste->Canvas();
                const bool choisie = etat & gdSelected;
                k.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
                k.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
                k.Font.SetStyle(0);
                k.FillRect(r);
                // the list made the row current before drawing it
                if (lignes_ && StockageNumeroRecordCourant(lignes_) != 0)
                    DessinerTexteCellule(k, r, 2, 0, texte(LigneCourante()), kFormatCelluleCorrespondance);
            },
            [this](TVyxCustomList* liste, int, int row, TypeToucheDeValidation&, bool& continuer) {
                // Each column gets this handler, so editing a cell anywhere in the row opens the
                // choice of a counterpart, and the cell's text is not edited in place.
                continuer = false;
                Choisir(row - liste->FixedRows() + 1);
            },
            "");
    }
}

void TFicheCorrespondanceVyx::Actualiser() {
    ListeCorrespondance->DefinirNombreLignes(NombreLignes(), 1, 0);
    ListeCorrespondance->Liste->update();
}

void TFicheCorrespondanceVyx::Choisir(int ligne) {
    if (!AllerALigne(ligne)) return;
    // The record number is kept because the selection dialog and its callbacks can move lignes_;
    // it leads back to the same row each time.
    const uint32_t numero = StockageNumeroRecordCourant(lignes_);
    // Set only while the dialog is open: it tells the Cancel handler which row is being matched,
    // and 0 means none.
    ligneChoisie_ = numero;
    const bool valide = SelectionnerCorrespondance(this, GenreEntiteCorrespondance(genre_), [this, numero] {
        return StockageAllerAuRecord(lignes_, numero) ? ProposerEntiteBase() : 0u;
    });
    ligneChoisie_ = 0;
    // The list is refreshed even without a valid choice, because the Cancel handler may have reset
    // the row in the meantime.
    if (!valide || !StockageAllerAuRecord(lignes_, numero)) {
        Actualiser();
        return;
    }
    const std::vector<int> choisies = LignesChoisies();
    const std::vector<uint32_t> elements = ElementsChoisis();
    // A validated dialog with no line chosen leaves the row as it was.
    if (choisies.empty()) return;
    StockageAllerAuRecord(lignes_, numero);
    // The dialog's first line, or an element 0, means no counterpart: the row returns to the
    // import's own action. Any other element is the record number to assign.
    if (choisies.front() == 1 || elements.empty() || elements.front() == 0) Reinitialiser();
    else Affecter(elements.front());
    Actualiser();
}

void TFicheCorrespondanceVyx::MettreAJourStockage(uint32_t entite, const std::string& nom, const std::string& second) {
    // The current row of lignes_ designates the staged record, so callers must be on the right
    // row. If that record is no longer in the import store, nothing is written.
    const int32_t ident = LigneCourante().IdentImport;
    switch (genre_) {
    case kFicheCorrespondanceProfesseurs:
        if (!AllerAuStockageCorrespondance<LigneImportProfesseur>(ImportProfesseurs, ident)) return;
        // The counterpart and its names are written together, so the staged teacher carries the
        // base's spelling. Called with 0 and the imported names, the same code undoes the match.
        EnregistrementCourant<LigneImportProfesseur>(ImportProfesseurs).Professeur = entite;
        EnregistrementCourant<LigneImportProfesseur>(ImportProfesseurs).Nom.Affecter(nom);
        EnregistrementCourant<LigneImportProfesseur>(ImportProfesseurs).Prenom.Affecter(second);
        StockageModifierRecord(ImportProfesseurs);
        break;
    case kFicheCorrespondanceClasses:
        if (!AllerAuStockageCorrespondance<LigneImportClasse>(ImportClasses, ident)) return;
        EnregistrementCourant<LigneImportClasse>(ImportClasses).Classe = entite;
        EnregistrementCourant<LigneImportClasse>(ImportClasses).Nom.Affecter(nom);
        StockageModifierRecord(ImportClasses);
        break;
    case kFicheCorrespondanceGroupes:
        if (!AllerAuStockageCorrespondance<LigneImportGroupe>(ImportGroupes, ident)) return;
        EnregistrementCourant<LigneImportGroupe>(ImportGroupes).Groupe = entite;
        EnregistrementCourant<LigneImportGroupe>(ImportGroupes).Nom.Affecter(nom);
        StockageModifierRecord(ImportGroupes);
        break;
    default:
        if (!AllerAuStockageCorrespondance<LigneImportMatiere>(ImportMatieres, ident)) return;
        // For subjects, nom is the label and second the code.
        EnregistrementCourant<LigneImportMatiere>(ImportMatieres).Matiere = entite;
        EnregistrementCourant<LigneImportMatiere>(ImportMatieres).Libelle.Affecter(nom);
        EnregistrementCourant<LigneImportMatiere>(ImportMatieres).Code.Affecter(second);
        StockageModifierRecord(ImportMatieres);
        break;
    }
}

void TFicheCorrespondanceVyx::Affecter(uint32_t numero) {
    if (!lignes_ || StockageNumeroRecordCourant(lignes_) == 0) return;
    uint32_t ident = 0;
    std::string nom, second;
    switch (genre_) {
    case kFicheCorrespondanceProfesseurs:
        // The dialog gives a record number, while rows, import stores and correspondences hold the
        // entity's ident, so the record is read to translate one into the other.
        if (const auto p = LireEnregistrement<Professeur>(numero)) ident = p->Ident, nom = p->Nom.Texte(), second = p->Prenom.Texte();
        break;
    case kFicheCorrespondanceClasses:
        if (const auto c = LireEnregistrement<Classe>(numero)) ident = c->Ident, nom = c->Nom.Texte();
        break;
    case kFicheCorrespondanceGroupes:
        if (const auto g = LireEnregistrement<Groupe>(numero)) ident = g->Ident, nom = g->Nom.Texte();
        break;
    default:
        if (const auto m = LireEnregistrement<Matiere>(numero)) ident = m->Ident, nom = m->Libelle.Texte(), second = m->Code.Texte();
        break;
    }
    // The record could not be read, or has no ident: the row keeps its present state.
    if (ident == 0) return;
    const uint32_t ligne = StockageNumeroRecordCourant(lignes_);
    LigneCourante().Entite = ident;
    LigneCourante().CoteBase.Affecter(nom);
    LigneCourante().SecondBase.Affecter(second);
    StockageModifierRecord(lignes_);
    // The row is made current again after the change, because MettreAJourStockage takes the ident
    // to update from it.
    StockageAllerAuRecord(lignes_, ligne);
    MettreAJourStockage(ident, nom, second);
}

void TFicheCorrespondanceVyx::Reinitialiser() {
    if (!lignes_ || StockageNumeroRecordCourant(lignes_) == 0) return;
    const uint32_t ligne = StockageNumeroRecordCourant(lignes_);
    // The imported names come from nomsImportes_, since the import store may hold those of the
    // former counterpart; the row's own names serve if the ident is not in the map.
    const auto importe = nomsImportes_.find(LigneCourante().IdentImport);
    if (importe != nomsImportes_.end()) MettreAJourStockage(0, importe->second.first, importe->second.second);
    else MettreAJourStockage(0, LigneCourante().Nom.Texte(), LigneCourante().Second.Texte());
    // The row is selected again after the store update, before its fields are changed.
    StockageAllerAuRecord(lignes_, ligne);
    LigneCourante().Entite = 0;
    LigneCourante().SecondBase.Affecter("");
    // Worked out after the import store has its original names back, because for a teacher the
    // text depends on a predicate that reads the staged record.
    LigneCourante().CoteBase.Affecter(TexteAction());
    StockageModifierRecord(lignes_);
}

uint32_t TFicheCorrespondanceVyx::ProposerEntiteBase() const {
    if (!lignes_ || StockageNumeroRecordCourant(lignes_) == 0) return 0;
    // The row is copied, so the searches below work from fixed names. They move the base's tables,
    // whose positions are guarded in each branch.
    const LigneCorrespondanceVyx l = LigneCourante();
    const bool extrait = OptionsSelection[GenreDialogueCorrespondance(genre_)].Extrait;
    switch (genre_) {
    case kFicheCorrespondanceProfesseurs: {
        TTableStockage* t = UniteProfesseurs().Table();
        if (!t) return 0;
        TPositionSauvee position(t);
        const uint32_t index = UniteProfesseurs().Description().IndexNom;
        // Searching on three letters with an empty first name lands at the start of the
        // neighbouring names: "Martin" is searched as "Mar", which comes before any teacher whose
        // name begins that way.
        ProfesseurCourant().Nom.Affecter(l.Nom.Texte().substr(0, 3));
        ProfesseurCourant().Prenom.Affecter("");
        StockageChercherCle(t, index);
        // When the search finds nothing at or after the key, the last record is taken; if there is
        // none either, the table is empty and nothing is proposed.
        if (StockageStatut <= 0 && !StockageAllerAuDernier(t, index)) return 0;
        if (!extrait) return StockageNumeroRecordCourant(t);
        // With the extracted-only option, the proposal moves forward to the first extracted
        // teacher, or to 0 if none follows.
        return ChercherVoisinCorrespondance(t, index, false, [] { return ProfesseurCourant().Extrait != 0; });
    }
    case kFicheCorrespondanceClasses:
    case kFicheCorrespondanceGroupes: {
        const bool classes = genre_ == kFicheCorrespondanceClasses;
        TUniteTable& u = classes ? UniteClasses() : UniteGroupes();
        TTableStockage* t = u.Table();
        if (!t) return 0;
        TPositionSauvee position(t);
        const uint32_t index = u.Description().IndexNom;
        const auto nomCourant = [classes] { return classes ? ClasseCourante().Nom.Texte() : GroupeCourant().Nom.Texte(); };
        // The whole name is the key here, unlike the teachers' search on three letters.
        if (classes) ClasseCourante().Nom.Affecter(l.Nom.Texte());
        else GroupeCourant().Nom.Affecter(l.Nom.Texte());
        StockageChercherCle(t, index);
        if (StockageStatut <= 0 && !StockageAllerAuDernier(t, index)) return 0;
        const uint32_t trouve = StockageNumeroRecordCourant(t);
        // If the record found does not start like the imported name, the one before it is
        // preferred. For "6A" in a base holding "5C" and "7B", the search stops on "7B" and the
        // proposal becomes "5C". With no previous record, the one found is taken again.
        if (!MemeDebutCorrespondance(nomCourant(), l.Nom.Texte()) && !StockageAllerAuPrecedent(t, index)) StockageAllerAuRecord(t, trouve);
        if (!extrait) return StockageNumeroRecordCourant(t);
        // The search for an extracted record goes backwards here, in keeping with the step back
        // above.
        return ChercherVoisinCorrespondance(t, index, true, [classes] { return classes ? ClasseCourante().Extraite != 0 : GroupeCourant().Extrait != 0; });
    }
    default: {
        TTableStockage* t = UniteMatieres().Table();
        if (!t) return 0;
        TPositionSauvee position(t);
        // Subjects are looked up by the imported code, held in the row's second name.
        MatieresPositionnerSurCodeOuLibelle(l.Second.Texte(), true);
        const uint32_t trouve = StockageNumeroRecordCourant(t);
        // Same step back as for classes, but along the code index, on which the code's neighbours
        // lie.
        if (!MemeDebutCorrespondance(MatiereCourante().Code.Texte(), l.Second.Texte()) && !StockageAllerAuPrecedent(t, MatieresIndexCode()))
            StockageAllerAuRecord(t, trouve);
        return StockageNumeroRecordCourant(t);
    }
    }
}

void TFicheCorrespondanceVyx::Valider() {
    const uint8_t genre = GenreEntiteCorrespondance(genre_);
    const auto nomImporte = [this](const LigneCorrespondanceVyx& l) {
        // Gives the name as it was imported, so that a class or group created from it bears the
        // import's spelling.
        const auto i = nomsImportes_.find(l.IdentImport);
        return i != nomsImportes_.end() ? i->second.first : l.Nom.Texte();
    };
    // Classes and groups to be created by name. A row matched by Remplir shows its counterpart but
    // keeps Entite at 0, so the import store is also asked: a name is collected only if neither
    // side has an entity.
    std::vector<std::string> sansEntite;
    if (lignes_) {
        TPositionSauvee position(lignes_);
        for (bool ok = StockageAllerAuPremier(lignes_, kIndexLignesNoms); ok; ok = StockageAllerAuSuivant(lignes_, kIndexLignesNoms)) {
            // Copied because the row is still used while other stores are searched.
            const LigneCorrespondanceVyx l = LigneCourante();
            // a pair already in the table is refused by its key: the older entry stays
            if (l.Entite != 0) CreerCorrespondance(l.Entite, l.Nom.Texte(), l.Second.Texte(), genre);
            else if (genre_ == kFicheCorrespondanceClasses && !(AllerAuStockageCorrespondance<LigneImportClasse>(ImportClasses, l.IdentImport) &&
                                                               EnregistrementCourant<LigneImportClasse>(ImportClasses).Classe != 0))
                sansEntite.push_back(nomImporte(l));
            else if (genre_ == kFicheCorrespondanceGroupes && !(AllerAuStockageCorrespondance<LigneImportGroupe>(ImportGroupes, l.IdentImport) &&
                                                               EnregistrementCourant<LigneImportGroupe>(ImportGroupes).Groupe != 0))
                sansEntite.push_back(nomImporte(l));
        }
    }
    // A step the import did not supply is skipped.
    const auto lancer = [](const std::function<void()>& etape) {
        if (etape) etape();
    };
    switch (genre_) {
    case kFicheCorrespondanceProfesseurs: lancer(import_.ImporterProfesseurs); break;
    case kFicheCorrespondanceClasses:
        // In Vyx mode the import's own step takes over. In the other modes the classes collected
        // above are created here, directly from their names.
        if (mode_ == kModeCorrespondanceVyx) lancer(import_.ImporterClasses);
        else
            for (const std::string& nom : sansEntite) CreerClasse(nom);
        break;
    case kFicheCorrespondanceGroupes:
        // Groups follow the same division between the import's step and direct creation.
        if (mode_ == kModeCorrespondanceVyx) lancer(import_.ImporterGroupes);
        else
            for (const std::string& nom : sansEntite) GroupesCreer(nom);
        break;
    default: lancer(import_.ImporterMatieres); break;
    }
    // Set last, so the dialog closes with mrOk only after the pairs are recorded and the import
    // step has returned.
    SetModalResult(vcl::mrOk);
}

int OuvrirCorrespondanceVyx(uint8_t genre, uint8_t mode, const ImportPourCorrespondance& import) {
    // One form at most: a previous one is destroyed first, and its destructor clears the global
    // pointer.
    delete FicheCorrespondanceVyx;
    // The pointer is set before the form is shown, since the selection dialog's callbacks look for
    // it while the modal loop runs.
    FicheCorrespondanceVyx = new TFicheCorrespondanceVyx(genre, mode, import);
    TFicheCorrespondanceVyx* f = FicheCorrespondanceVyx;
    f->SetModalResult(vcl::mrNone);
    const int resultat = f->ShowModal();
    // Events still waiting are handled while the form exists, before it is deleted below.
    QApplication::processEvents();
    // The form may already have been destroyed during the modal loop or the events; comparing the
    // pointer avoids deleting it twice.
    if (FicheCorrespondanceVyx == f) {
        delete f;
        FicheCorrespondanceVyx = nullptr;
    }
    return resultat;
}

// Gives access to the open form's proposal without holding a pointer to it; 0 when no form is
// open.
uint32_t ProposerEntiteBase() { return FicheCorrespondanceVyx ? FicheCorrespondanceVyx->ProposerEntiteBase() : 0; }

void InitialiserFicheCorrespondanceVyx() {
    // the selection dialog's Cancel on this form: the row being matched keeps no counterpart
    EmploiDuTempsEcrans.MarquerElementSansCorrespondant = [] {
        // The form is looked up at each call, not captured, because this handler is installed once
        // and forms come and go.
        TFicheCorrespondanceVyx* f = FicheCorrespondanceVyx;
        if (!f || !f->Lignes()) return;
        // Acts only while a row is being matched, and returns to that row first, since
        // Reinitialiser works on the current one.
        if (const uint32_t n = f->LigneEnChoix(); n != 0 && StockageAllerAuRecord(f->Lignes(), n)) {
            f->Reinitialiser();
            f->ListeCorrespondance->Liste->update();
        }
    };
}

void FinaliserFicheCorrespondanceVyx() {
    delete FicheCorrespondanceVyx;
    FicheCorrespondanceVyx = nullptr;
}

} // namespace tvl
