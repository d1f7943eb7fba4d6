/*
 * Shows one pupil's absences and late arrivals in two lists and lets an authorised user create,
 * change and delete them in the exchange-format table. Actualiser picks the pupil from the current
 * selection, then Reconstruire copies his records into the Absences and Retards vectors, from
 * which the columns draw by row number. An edit on an existing row first loads the record into
 * Tampon through ChargerTampon, writes to the table and rebuilds both lists. On the creation row
 * the cells fill Tampon one after the other, and a record is made only when the reason is chosen.
 * The functions at the end hand the page to its host screen and link it to the calendar's refresh.
 */
#include "schoollife/absence/SaisieAbsencesABF.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <set>

#include "controls/AdministrationPourEcrans.h"
#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/SaisieCelluleListe.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListe.h"
#include "controls/VclPanel.h"
#include "controls/VclSaisie.h"
#include "controls/VieScolairePourEcrans.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "people/pupils/EcnEleve.h"
#include "platform/vcl/Builder.h"
#include "print/dialogs/ChoixDate.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/ChoixMotifsSequences.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"

namespace tvl {

namespace {

using namespace vcl;

// DT_NOPREFIX keeps an ampersand in a label as an ordinary character instead of underlining the
// next letter.
constexpr uint32_t kFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
constexpr double kLointain = 2958465; // 31/12/9999

TTableStockage* T_GEP() { return UniteAbsencesFormatGEP().Table(); }
TTableStockage* T_Eleves() { return UniteEleves().Table(); }

// The exchange-format operations of the current pupil need the pupils' cursor on him.
class TSurEleve {
public:
    // The guard member is initialised before the body runs, so it is built while the cursor still
    // stands on the caller's pupil. With a pupil of 0 the cursor is not moved.
    explicit TSurEleve(uint32_t eleve) : garde_(T_Eleves()) {
        if (T_Eleves() && eleve) StockageAllerAuRecord(T_Eleves(), eleve);
    }

private:
    TPositionSauvee garde_;
};

// False covers three cases: no table, number 0 (nothing selected) and a record that cannot be
// reached. Callers test it before they read or change the current record, since a failed move
// would leave them working on another one.
bool AllerAuRecordGEP(uint32_t numero) { return T_GEP() && numero && StockageAllerAuRecord(T_GEP(), numero); }

// One bound of the current record changed, the other as the record holds it now: a bound another
// station changed meanwhile is not put back to the one this screen read.
bool EcrireBorneGEP(bool fin, double valeur) {
    // r refers to the current record, so the caller must have positioned the table first, as with
    // AllerAuRecordGEP.
    const AbsenceFormatGEP& r = AbsenceFormatGEPCourante();
    return ModifierBornesAbsenceFormatGEP(fin ? r.Debut : valeur, fin ? valeur : r.Fin);
}

// Keeps the hours and minutes of the formatted time: "08:15:00" is cut to "08:15". In this format
// nn stands for the minutes.
std::string HeureSaisieABF(double t) { return FormaterDateHeure("hh:nn:ss", t).substr(0, 5); }
// A date is a count of days whose fraction is the time: 45000.5 splits into day 45000 and 0.5,
// which is noon. Adding Jour of one value to HeureDuJour of another is how the editors change the
// day and keep the time.
double Jour(double t) { return std::floor(t); }
double HeureDuJour(double t) { return t - std::floor(t); }

// Formats with the caller's precision, then puts a comma in place of the point: 2.5 with "%.2f"
// gives "2,50". The buffer holds 31 characters, and longer text is cut by snprintf.
std::string Reel(double v, const char* format) {
    char b[32];
    std::snprintf(b, sizeof b, format, v);
    std::string t = b;
    if (auto p = t.find('.'); p != std::string::npos) t[p] = ',';
    return t;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(' ');
    // A string made only of spaces must leave here: substr would throw if it were given npos as
    // its start. For "  12 " the first kept position is 2 and the last is 3, which gives "12".
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The flag chooses the table, because a number alone does not say whether it belongs to an absence
// reason or a lateness reason. Number 0 and a record that is not found both give an empty label,
// and longer labels are cut to 28 characters.
std::string LibelleMotif(bool retard, uint32_t motif) {
    std::string t;
    if (motif == 0) return t;
    if (retard) {
        if (const auto m = LireEnregistrement<MotifRetard>(motif)) t = m->Libelle.Texte();
    } else if (const auto m = LireEnregistrement<MotifAbsence>(motif)) {
        t = m->Libelle.Texte();
    }
    return t.substr(0, 28);
}

// The reason labelled "Aucun" is drawn as an empty cell. This touches the display only; the record
// keeps its reason number.
std::string TexteMotif(const std::string& libelle) { return libelle == "Aucun" ? std::string() : libelle; }

void Refuser(const std::string& texte) {
    QApplication::beep();
    AfficherMessage(true, texte, "", gmSimple, mbOK);
}
void RefuserCle(const char* cle) { Refuser(TraduireCle(cle)); }

// Both ends are brought back to whole days, so that EditerJour can compare them with dates that
// carry no time.
void BornesAnnee(double& premier, double& dernier) {
    const CalendrierBase c = LireCalendrier();
    premier = Jour(c.PremierJour);
    dernier = Jour(c.DernierJour);
}

void DessinerTitre(TVyxCustomList* l, TRect& r, const std::string& titre) {
    TCanvas& k = l->Canvas();
    k.Font.SetColor(clBlack);
    k.Font.SetStyle(fsBold);
    DessinerTexteCellule(k, r, 2, 0, titre, kFormat);
}

void DessinerTexte(TVyxCustomList* l, TRect& r, TListVyxDrawState etat, const std::string& t) {
    TCanvas& k = l->Canvas();
    const bool choisie = etat & gdSelected;
    k.Brush.Color = choisie ? clNavy : clWhite;
    k.Font.SetColor(choisie ? clWhite : clBlack);
    // The whole cell is filled before the text is drawn, so nothing of a longer earlier text or of
    // the selection colour stays behind.
    k.FillRect(r);
    DessinerTexteCellule(k, r, 2, 0, t, kFormat);
}

TEcranAncre<TFicheAbsencesEleve>& Ecran();

} // namespace

// All three conditions must hold. The answer is read when the columns are declared, where it
// decides the creation row and the editors, and again just before a deletion.
bool SaisieAbsencesABFPermise() {
    return !AdministrationEcrans.AccesConsultation() && AdministrationEcrans.AutoriseSaisieAbsences() && !ModeEnseignant();
}

// ---------------------------------------------------------------- the form

TFicheAbsencesEleve::TFicheAbsencesEleve(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheAbsencesEleve");
    SetBounds(0, 0, 640, 480);
    PanelAffichageAbsences = vcl::Child<TVyxPanel>(this, "PanelAffichageAbsences");
    PanelAffichageAbsences->SetBevelOuter(TBevelCut::bvNone);
    PanelAffichageAbsences->SetBounds(0, 0, 640, 480);
    PanelTitreAbsences = vcl::Child<TVyxPanel>(PanelAffichageAbsences, "PanelTitreAbsences");
    PanelTitreAbsences->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreAbsences->SetAlignment(TAlignment::taLeftJustify);
    PanelTitreAbsences->Font().SetStyle(fsBold);
    PanelAbsences = vcl::Child<TVyxPanel>(PanelAffichageAbsences, "PanelAbsences");
    PanelAbsences->SetBevelOuter(TBevelCut::bvNone);
    ListeAbsences = vcl::Child<TVyxStringList>(PanelAbsences, "ListeAbsences");
    PanelTitreRetard = vcl::Child<TVyxPanel>(PanelAbsences, "PanelTitreRetard");
    PanelTitreRetard->SetBevelOuter(TBevelCut::bvNone);
    PanelTitreRetard->SetAlignment(TAlignment::taLeftJustify);
    PanelTitreRetard->Font().SetStyle(fsBold);
    ListeRetards = vcl::Child<TVyxStringList>(PanelAbsences, "ListeRetards");
    // The resize handlers are attached once all the child controls exist, because they use the
    // lists and the titles. FormCreate comes last for the same reason: it declares the columns of
    // both lists.
    PanelAffichageAbsences->OnResize = [this](TObject*) { PanelAffichageAbsencesPreResize(); };
    PanelAbsences->OnResize = [this](TObject*) { PanelAbsencesPreResize(); };
    FormCreate();
}

TFicheAbsencesEleve::~TFicheAbsencesEleve() = default;

void TFicheAbsencesEleve::FormCreate() {
    // The creation cells read Tampon, so it needs a defined content before the first drawing.
    AbsenceFormatGEPVider(Tampon);
    DeclarerColonnes(ListeAbsences, false);
    DeclarerColonnes(ListeRetards, true);
}

// Turns a list row into a vector index by taking off the fixed rows: with 2 of them, row 2 is
// index 0 and row 1, the creation row, gives null. Null also answers a row past the end. The
// pointer lasts until the vectors are next rebuilt or cleared.
const LigneAbsenceABF* TFicheAbsencesEleve::Ligne(bool retard, int row, TVyxCustomList* l) const {
    const auto& v = retard ? Retards : Absences;
    const int i = row - l->FixedRows();
    return i >= 0 && size_t(i) < v.size() ? &v[size_t(i)] : nullptr;
}

bool TFicheAbsencesEleve::ChargerTampon(bool retard, int row, TVyxCustomList* l) {
    const LigneAbsenceABF* ligne = Ligne(retard, row, l);
    // Nothing is changed on failure: Tampon and the selected number keep their earlier values. On
    // success Tampon holds the record as the table has it now, not as the row was read, and the
    // table stays positioned on it.
    if (!ligne || !AllerAuRecordGEP(ligne->Numero)) return false;
    Tampon = AbsenceFormatGEPCourante();
    (retard ? selectionRetard_ : selectionAbsence_) = ligne->Numero;
    return true;
}

// Builds one list's columns and wires its events. Both lists share this code; the retard flag
// chooses the columns and, inside the callbacks, the vector and the selected number they work on.
void TFicheAbsencesEleve::DeclarerColonnes(TVyxStringList* l, bool retard) {
    l->SupprimerColonnes();
    const bool saisie = SaisieAbsencesABFPermise();
    l->SetFixedCols(0);
    // With entry allowed, the second fixed row is the creation row. That is why the editors redraw
    // row FixedRows() - 1, here 1. In read-only use there is just the title row.
    l->SetFixedRows(saisie ? 2 : 1);
    l->SetVyxOptions(saisie ? (AvecCreation | AvecSuppression | AvecModification) : 0);
    l->Editable = saisie;
    l->SetCreateColor(clWhite);
    // A column with no creation function stays blank on the creation row, and one with no edition
    // function cannot be edited.
    struct Colonne {
        const char* nom;
        int largeur;
        std::string titre;
        // the cell's text of a row, then of the buffer on the creation row
        std::function<std::string(const LigneAbsenceABF&)> cellule;
        std::function<std::string(const AbsenceFormatGEP&)> creation;
        TEditionColonne edition;
    };
    auto jour = [](double t) { return DateEnTexteCourt(Jour(t)); };
    std::vector<Colonne> colonnes;
    auto motif = [retard](const AbsenceFormatGEP& b) { return TexteMotif(LibelleMotif(retard, b.Motif)); };
    if (!retard) {
        // The half-days of column 6 are computed, so it has neither a creation text nor an editor.
        // Column 7 shows the stored figure, which can be changed on an existing row but not while
        // a row is being created.
        colonnes = {
            {"1", 80, TraduireCle("EcnAffAbsencesDebut"), [=](const LigneAbsenceABF& r) { return jour(r.Debut); },
             [=](const AbsenceFormatGEP& b) { return jour(b.Debut); },
             [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation&, bool& k) { EditerJour(l, c, r, false, false, k); }},
            {"2", 50, TraduireCle("EcnAffAbsencesSeq"), [](const LigneAbsenceABF& r) { return HeureSaisieABF(r.Debut); },
             [](const AbsenceFormatGEP& b) { return HeureSaisieABF(b.Debut); },
             [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation&, bool& k) { EditerSequence(l, c, r, false, false, k); }},
            {"3", 80, TraduireCle("EcnAffAbsencesFin"), [=](const LigneAbsenceABF& r) { return jour(r.Fin); },
             [=](const AbsenceFormatGEP& b) { return jour(b.Fin); },
             [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation&, bool& k) { EditerJour(l, c, r, false, true, k); }},
            {"4", 50, TraduireCle("EcnAffAbsencesSeq"), [](const LigneAbsenceABF& r) { return HeureSaisieABF(r.Fin); },
             [](const AbsenceFormatGEP& b) { return HeureSaisieABF(b.Fin); },
             [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation&, bool& k) { EditerSequence(l, c, r, false, true, k); }},
            {"5", 190, TraduireCle("EcnAffAbsencesMotif"), [](const LigneAbsenceABF& r) { return TexteMotif(r.Motif); }, motif,
             [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation&, bool& k) { EditerMotif(l, c, r, false, k); }},
            {"6", 150, TraduireCle(DemiJourneesBrutesFormatGEP ? "EcnAffAbsencesDJBrutes" : "EcnAffAbsencesDjCalculees"),
             [](const LigneAbsenceABF& r) { return Reel(r.DemiJournees, "%.2f"); }, nullptr, nullptr},
            {"7", 150, TraduireCle("EcnAffAbsencesDjBulletin"), [](const LigneAbsenceABF& r) { return Reel(r.DemiJourneesBulletin, "%.2f"); },
             nullptr,
             [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation& t, bool& k) { EditerValeur(l, c, r, false, t, k); }}};
    } else {
        // A late arrival has a single day column, and its end is shown as a time alone. The count
        // reads "1" on the creation row, the same value that EditerMotif gives the new record.
        colonnes = {
            {"1", 80, TraduireCle("EcnAffAbsencesDate"), [=](const LigneAbsenceABF& r) { return jour(r.Debut); },
             [=](const AbsenceFormatGEP& b) { return jour(b.Debut); },
             [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation&, bool& k) { EditerJour(l, c, r, true, false, k); }},
            {"2", 130, TraduireCle("EcnAffAbsencesSeqDebutDuCours"), [](const LigneAbsenceABF& r) { return HeureSaisieABF(r.Debut); },
             [](const AbsenceFormatGEP& b) { return HeureSaisieABF(b.Debut); },
             [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation&, bool& k) { EditerSequence(l, c, r, true, false, k); }},
            {"3", 100, TraduireCle("EcnAffAbsenceFinRetard") + " ", [](const LigneAbsenceABF& r) { return HeureSaisieABF(r.Fin); },
             [](const AbsenceFormatGEP& b) { return HeureSaisieABF(b.Fin); },
             [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation&, bool& k) { EditerArrivee(l, c, r, k); }},
            {"4", 190, TraduireCle("EcnAffAbsencesMotif"), [](const LigneAbsenceABF& r) { return TexteMotif(r.Motif); }, motif,
             [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation&, bool& k) { EditerMotif(l, c, r, true, k); }},
            {"5", 130, TraduireCle("EcnAffAbsenceNbRetards"), [](const LigneAbsenceABF& r) { return std::to_string(r.Nombre); },
             [](const AbsenceFormatGEP&) { return std::string("1"); },
             [this](TVyxCustomList* l, int c, int r, TypeToucheDeValidation& t, bool& k) { EditerValeur(l, c, r, true, t, k); }}};
    }
    const std::string nouveau = TraduireCle("TvlConstNouveau");
    for (Colonne& c : colonnes) {
        const bool premiere = std::string(c.nom) == "1";
        auto creation = c.creation;
        // The drawing functions capture copies of the title and of the cell functions: the local
        // vector of columns is gone when this method returns, while the list keeps calling them.
        l->AjouterColonne(
            c.nom, c.largeur, [titre = c.titre](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) { DessinerTitre(liste, r, titre); },
            [this, creation, premiere, nouveau](TVyxCustomList* liste, int, int, TRect& r, TListVyxDrawState) {
                TCanvas& k = liste->Canvas();
                k.Brush.Color = liste->CreateColor();
                k.FillRect(r);
                // While no creation is under way, the row shows just the "new" label in its first
                // cell. The other cells have already been wiped by the fill above.
                if (!(liste->EtatSaisie & esCreation)) {
                    if (!premiere) return;
                    k.Font.SetColor(clNavy);
                    k.Font.SetStyle(fsBold);
                    DessinerTexteCellule(k, r, 2, 0, nouveau, kFormat);
                    return;
                }
                k.Font.SetColor(clBlack);
                k.Font.SetStyle(0);
                if (creation) DessinerTexteCellule(k, r, 2, 0, creation(Tampon), kFormat);
            },
            [this, retard, cellule = c.cellule](TVyxCustomList* liste, int, int row, TRect& r, TListVyxDrawState etat) {
                // A row without a matching line is still drawn, with empty text, so its background
                // is painted all the same.
                const LigneAbsenceABF* ligne = Ligne(retard, row, liste);
                DessinerTexte(liste, r, etat, ligne ? cellule(*ligne) : std::string());
            },
            saisie ? c.edition : TEditionColonne{}, "");
    }
    // the rows are drawn from the vectors by their row number: the walk only says whether one is left
    l->SurAccederAuPremier = [](TObject*, TListCoord) { return true; };
    l->SurAvancer = [](TObject*, TListCoord) { return true; };
    l->SurSauverPointeurs = [](TObject*) { UniteAbsencesFormatGEP().SauverPosition(); };
    l->SurRestaurerPointeurs = [](TObject*) { UniteAbsencesFormatGEP().RestaurerPosition(); };
    l->SurSelection = [this, retard, l](TObject*) {
        if (l->NombreLignesSelectionnees() == 0) return;
        ChargerTampon(retard, l->LigneSelectionnee(1) + l->FixedRows() - 1, l);
    };
    l->SurSuppression = [this, retard](TObject*) {
        // A reference to the member, so that setting it to 0 after the deletion really forgets the
        // record. Otherwise a second deletion would be tried with the number of a record that is
        // gone.
        uint32_t& choisi = retard ? selectionRetard_ : selectionAbsence_;
        if (!SaisieAbsencesABFPermise() || choisi == 0) return;
        if (!SupprimerAbsenceFormatGEPNumero(choisi)) return;
        choisi = 0;
        AbsenceFormatGEPVider(Tampon);
        Reconstruire();
    };
}

void TFicheAbsencesEleve::DefinirNombresLignes() {
    ListeAbsences->DefinirNombreLignes(int(Absences.size()), 0, 0);
    ListeRetards->DefinirNombreLignes(int(Retards.size()), 0, 0);
    // The repaint is asked for even when the number of rows is unchanged, since a new reason or
    // time alters the text of a row and not the count.
    ListeAbsences->Invalidate();
    ListeRetards->Invalidate();
}

// Reads both kinds of records again for the pupil in Eleve. With no pupil or no table the vectors
// stay empty, and so do the lists. The editors call it after a successful write, because a write
// can also shift, remove or merge other rows.
void TFicheAbsencesEleve::Reconstruire() {
    Absences.clear();
    Retards.clear();
    if (Eleve != 0 && T_GEP()) {
        TSurEleve sur(Eleve);
        for (uint8_t genre : {kGenreGEPAbsence, kGenreGEPRetard}) {
            auto& v = genre == kGenreGEPAbsence ? Absences : Retards;
            EleveParcourirAbsencesFormatGEP(
                genre,
                [&] {
                    const AbsenceFormatGEP& r = AbsenceFormatGEPCourante();
                    LigneAbsenceABF l;
                    // The record number is what ties a displayed row to the table. ChargerTampon
                    // uses it to find the record again, whatever place the sort gives the row.
                    l.Numero = StockageNumeroRecordCourant(T_GEP());
                    l.Debut = r.Debut;
                    l.Fin = r.Fin;
                    l.Motif = LibelleMotif(genre == kGenreGEPRetard, r.Motif);
                    // Two different figures: this one is worked out from the record, in the mode
                    // that also chooses the title of column 6, while DemiJourneesBulletin is the
                    // value stored in the record and edited in column 7.
                    l.DemiJournees = float(DemiJourneesFormatGEP(r, DemiJourneesBrutesFormatGEP));
                    l.DemiJourneesBulletin = r.DemiJournees;
                    l.Nombre = r.ValeurRetard;
                    v.push_back(l);
                    return false;
                },
                0, kLointain);
            // Sorted by start. The stable sort leaves records with the same start in the order the
            // walk gave them, so they do not swap places between two rebuilds that walk them
            // alike.
            std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.Debut < b.Debut; });
        }
    }
    ListeAbsences->ViderSelection();
    ListeRetards->ViderSelection();
    DefinirNombresLignes();
}

// Chooses the pupil afresh from the selection and resets the entry state. The lists' panel is
// hidden first and shown again only if a usable pupil was found.
void TFicheAbsencesEleve::Actualiser() {
    PanelAbsences->Hide();
    std::string titre, nom;
    TColor couleur = clRed;
    Eleve = 0;
    {
        // Choosing the pupil moves the pupils' cursor, so its position is guarded for the length
        // of this block.
        TPositionSauvee garde(T_Eleves());
        const TSelectionRessource& s = SelectionRessources[kVueRessourceEleves];
        if (s.Nombre() > 0 && T_Eleves()) {
            PositionnerEleveSurLigne(1);
            uint32_t e = StockageNumeroRecordCourant(T_Eleves());
            if (!s.Contient(e)) e = s.Premier();
            if (e && StockageAllerAuRecord(T_Eleves(), e)) {
                // For a pupil marked Historique, Eleve stays 0: the title says in blue that no
                // information is available, and the lists stay hidden.
                if (EleveCourant().Historique) {
                    titre = TraduireCle("EcnAffInfosEleveIdentAucuneInfoDisponible");
                    couleur = clBlue;
                } else {
                    Eleve = e;
                    FormaterNomEleveCourant(3, nom);
                    titre = TraduireCle("EcnAffAbsenceListeDesAbsences") + " " + nom;
                    couleur = clBlack;
                }
            }
        }
    }
    // Reached with an empty title when no pupil could be chosen; the colour is then still the
    // initial red.
    if (titre.empty()) titre = TraduireCle("EcnAffAbsenceSelectionnezEleve");
    PanelTitreAbsences->SetCaption(titre);
    PanelTitreAbsences->Font().SetColor(couleur);
    PanelTitreRetard->SetCaption(TraduireCle("EcnAffAbsenceListeDesRetards") + " " + nom);
    PanelTitreRetard->Font().SetColor(couleur);
    // Tampon and the two selected numbers belong to the pupil shown before. They are cleared
    // before the lists are rebuilt, so that a deletion cannot act on his record.
    AbsenceFormatGEPVider(Tampon);
    selectionAbsence_ = selectionRetard_ = 0;
    Reconstruire();
    if (Eleve != 0) PanelAbsences->Show();
}

void TFicheAbsencesEleve::PanelAffichageAbsencesPreResize() {
    const int w = PanelAffichageAbsences->Width(), h = PanelAffichageAbsences->Height();
    // The widths and heights are held at 0 or more, since a small host would make the subtractions
    // negative.
    PanelTitreAbsences->SetBounds(8, 0, std::max(0, w - 8), 20);
    PanelAbsences->SetBounds(0, 25, w, std::max(0, h - 25));
}

void TFicheAbsencesEleve::PanelAbsencesPreResize() {
    // Width class 4 is used when the main window's layout is not available, and the class is kept
    // between 1 and 9 before it chooses the font size and row height.
    const int classe = std::clamp(DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 4, 1, 9);
    for (TVyxStringList* l : {ListeAbsences, ListeRetards}) {
        l->Font().SetSize(TaillePoliceListe(classe));
        l->SetDefaultRowHeight(HauteurLigneListe(classe));
    }
    const int w = PanelAbsences->Width(), h = PanelAbsences->Height();
    // The absences take about two thirds of the height. For h = 455: 303 - 16 = 287 for this list,
    // the late arrivals' title at 4 + 287 + 12 = 303, their list at 331 with a height of 151 - 36
    // = 115, so it ends at 446.
    const int hauteurAbsences = std::max(20, h * 2 / 3 - 16);
    ListeAbsences->SetBounds(8, 4, std::max(0, w - 16), hauteurAbsences);
    const int titre = 4 + hauteurAbsences + 12;
    PanelTitreRetard->SetBounds(8, titre, std::max(0, w - 16), 20);
    ListeRetards->SetBounds(8, titre + 28, std::max(0, w - 16), std::max(20, h / 3 - 36));
}

// ---------------------------------------------------------------- entry

bool TFicheAbsencesEleve::EcrireBornesAbsence(bool fin, double valeur) {
    // Writes one bound of the selected absence, then brings the rest into line: the overlapped
    // records are fitted, the half-days stored and the absences merged. ChargerTampon must have
    // run before, as it sets both the selected number and the other bound in Tampon.
    TSurEleve sur(Eleve);
    const uint32_t numero = selectionAbsence_;
    if (!AllerAuRecordGEP(numero) || !EcrireBorneGEP(fin, valeur)) return false;
    (fin ? Tampon.Fin : Tampon.Debut) = valeur;
    // the record itself, at its new bounds, is kept; the pupil's others it now covers go
    const float demiJournees = float(AbsenceFormatGEPAjuster(Tampon, true));
    // The table is positioned again because the fitting deals with the pupil's other records; the
    // half-days must go to the changed one. The merge comes last, when the bounds and the
    // half-days are both written.
    if (!AllerAuRecordGEP(numero) || !ModifierDemiJourneesAbsenceFormatGEP(demiJournees)) return false;
    AbsencesFormatGEPFusionner(kGenreGEPAbsence);
    return true;
}

// Edits the day of one bound and keeps its time. On the creation row the result stays in Tampon;
// on an existing row it goes to the table. continuer starts at false, so every refusal ends the
// entry unless a later line sets it to true.
void TFicheAbsencesEleve::EditerJour(TVyxCustomList* l, int col, int row, bool retard, bool fin, bool& continuer) {
    continuer = false;
    const bool creation = l->EtatSaisie & esCreation;
    if (!creation && !ChargerTampon(retard, row, l)) return;
    double premier = 0, dernier = 0;
    BornesAnnee(premier, dernier);
    // The start day is the cell that opens a creation, so it is here that Tampon is emptied of
    // whatever an earlier entry or selection left in it.
    const bool premiereCellule = creation && !fin;
    if (premiereCellule) {
        const double aujourdhui = Jour(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant());
        // Today is proposed only when strictly inside the school year. With a year from day 100 to
        // day 400, day 250 proposes 250, while days 50 and 400 both propose 100.
        const double propose = aujourdhui > premier && aujourdhui < dernier ? aujourdhui : premier;
        AbsenceFormatGEPVider(Tampon);
        Tampon.Debut = Tampon.Fin = propose;
    }
    // A reference into Tampon: it gives the dialog its initial day, provides the time to keep, and
    // receives the new value during a creation.
    double& borne = fin ? Tampon.Fin : Tampon.Debut;
    TDateTime date = Jour(borne);
    TRect r = l->CalculerRectangleCellule(creation ? 0 : col, row);
    const QPoint coin = l->Controle()->mapToGlobal(QPoint(r.Right, r.Top));
    const char* titre = retard ? "EcnAffAbsenceDateDuRetard" : fin ? "EcnAffAbsencesDateFinAbsence" : "EcnAffAbsenceDateDebutAbsence";
    if (!ChoisirDate(TraduireCle(titre), {coin.x(), coin.y()}, date, premier, 0, 0)) {
        // on the creation row a day left as it was goes on to the next cell, but the first one ends it
        continuer = creation && !premiereCellule;
        return;
    }
    if (date == 0) {
        RefuserCle(retard ? "EcnAffAbsencesEntrezUneDateRetard" : fin ? "EcnAffAbsencesEntrezUneDateFin" : "EcnAffAbsencesEntrezUneDate");
        return;
    }
    // The first day of the year is accepted and the last one is not, the same upper limit as for
    // the proposed day. Written as !(date > -1), the first test also refuses a value that is not a
    // number.
    if (!(date > -1) || date < premier || date >= dernier) {
        Refuser(DateEnTexteCourt(date) + " " + TraduireCle("EcnAffAbsencesNonValide"));
        return;
    }
    // The new day takes over the bound's time: 45000.5 moved to day 45010 gives 45010.5.
    const double nouvelle = Jour(date) + HeureDuJour(borne);
    if (creation) {
        // The first cell sets both bounds, so the end follows the start until it is given its own
        // day or sequence.
        if (premiereCellule) Tampon.Debut = Tampon.Fin = nouvelle;
        else borne = nouvelle;
        l->InvaliderLigne(l->FixedRows() - 1);
        continuer = true;
        return;
    }
    // Only an existing row gets this far. During a creation the bounds may be out of order for a
    // while, and EditerMotif checks them before it makes the record.
    const bool ordre = retard ? Tampon.Fin >= nouvelle : fin ? nouvelle >= Tampon.Debut : Tampon.Fin >= nouvelle;
    if (!ordre) {
        RefuserCle(retard ? "EcnAffAbsenceDateIncorrecte" : "EcnAffAbsenceDateAnterieureADateDeDebut");
        return;
    }
    if (retard) {
        // A late arrival needs neither fitting nor merging: its start is written directly, with
        // the pupils' cursor on the pupil.
        TSurEleve sur(Eleve);
        if (AllerAuRecordGEP(selectionRetard_) && EcrireBorneGEP(false, nouvelle)) Reconstruire();
        return;
    }
    if (EcrireBornesAbsence(fin, nouvelle)) Reconstruire();
}

// Sets the time of a bound from a chosen sequence, whose start and end come back as fractions of a
// day and are added to the bound's day. Cancelling during a creation keeps Tampon and goes on to
// the next cell.
void TFicheAbsencesEleve::EditerSequence(TVyxCustomList* l, int, int row, bool retard, bool fin, bool& continuer) {
    continuer = false;
    const bool creation = l->EtatSaisie & esCreation;
    if (!creation && !ChargerTampon(retard, row, l)) return;
    double debut = 0, finSequence = 0;
    if (!ChoisirSequence(retard ? kSequenceRetard : fin ? kSequenceFinAbsence : kSequenceDebutAbsence, &debut, &finSequence)) {
        continuer = creation;
        return;
    }
    if (retard) {
        const double nouveau = Jour(Tampon.Debut) + debut;
        // On creation the arrival starts out equal to the new start and is left for EditerArrivee
        // to set. The test below can therefore refuse only an existing row, for instance an
        // arrival at 45000.40 with a start moved to 45000.42.
        const double arrivee = creation ? nouveau : Tampon.Fin;
        if (arrivee < nouveau) {
            RefuserCle("EcnAffAbsencesSaisieRetardIncorrecte");
            return;
        }
        if (creation) {
            Tampon.Debut = nouveau;
            Tampon.Fin = arrivee;
            l->InvaliderLigne(l->FixedRows() - 1);
            continuer = true;
            return;
        }
        TSurEleve sur(Eleve);
        if (AllerAuRecordGEP(selectionRetard_) && EcrireBorneGEP(false, nouveau)) Reconstruire();
        return;
    }
    const double nouveauDebut = fin ? Tampon.Debut : Jour(Tampon.Debut) + debut;
    // Changing the start of an existing absence keeps its end. On creation the end is
    // provisionally one day later: a start of 45000.375 gives 45001.375, which passes the order
    // test and is the day the end cell will then propose.
    const double nouvelleFin = fin ? Jour(Tampon.Fin) + finSequence : creation ? nouveauDebut + 1 : Tampon.Fin;
    if (!(nouvelleFin > nouveauDebut)) {
        RefuserCle("EcnAffAbsenceDateAnterieureADateDeDebut");
        return;
    }
    if (creation) {
        Tampon.Debut = nouveauDebut;
        Tampon.Fin = nouvelleFin;
        l->InvaliderLigne(l->FixedRows() - 1);
        continuer = true;
        return;
    }
    if (EcrireBornesAbsence(fin, fin ? nouvelleFin : nouveauDebut)) Reconstruire();
}

// The time typed is added to the day of the start, so an arrival falls on the same day as the
// start. With a start of 45000.375, an entry of 0.5 gives 45000.5.
void TFicheAbsencesEleve::EditerArrivee(TVyxCustomList* l, int, int row, bool& continuer) {
    continuer = false;
    const bool creation = l->EtatSaisie & esCreation;
    if (!creation && !ChargerTampon(true, row, l)) return;
    double valeur = 0;
    if (OuvrirFenetreSaisie(valeur, TraduireCle("EcnFenetreSaisieSaisieRetard"), TraduireCle("EcnFenetreSaisieHeureDArrivee")) != mrOk) {
        // Skipping this cell on the creation row leaves the arrival as it was. If it still equals
        // the start, EditerMotif refuses the record.
        continuer = creation;
        return;
    }
    const double arrivee = Jour(Tampon.Debut) + valeur;
    // Strictly later: an arrival at the very time of the start is refused.
    if (!(arrivee > Tampon.Debut)) {
        RefuserCle("EcnAffAbsenceHeureFinAnterieureHeureDebut");
        return;
    }
    if (creation) {
        Tampon.Fin = arrivee;
        l->InvaliderLigne(l->FixedRows() - 1);
        continuer = true;
        return;
    }
    TSurEleve sur(Eleve);
    if (AllerAuRecordGEP(selectionRetard_) && EcrireBorneGEP(true, arrivee)) Reconstruire();
}

// On an existing row this changes the reason alone. On the creation row it is the closing step,
// which checks Tampon and makes the record; continuer stays false there because nothing is left to
// enter.
void TFicheAbsencesEleve::EditerMotif(TVyxCustomList* l, int, int row, bool retard, bool& continuer) {
    continuer = false;
    const bool creation = l->EtatSaisie & esCreation;
    if (!creation && !ChargerTampon(retard, row, l)) return;
    uint32_t motif = 0;
    // Cancelling the choice leaves Tampon and the table as they were, and no record is made.
    if (!(retard ? ChoisirMotifRetard(&motif) : ChoisirMotifAbsence(&motif))) return;
    const char* echec = retard ? "EcnAffAbsenceRetardNonValide" : "EcnAffAbsenceAbsenceNonValide";
    Tampon.Motif = motif;
    TSurEleve sur(Eleve);
    if (!creation) {
        if (!AllerAuRecordGEP(retard ? selectionRetard_ : selectionAbsence_) || !ModifierMotifAbsenceFormatGEP(motif)) {
            RefuserCle(echec);
            return;
        }
        Reconstruire();
        return;
    }
    // bounds never set (a sequence or the arrival left aside) make no record
    if (retard ? !(Tampon.Fin > Tampon.Debut) : !(Tampon.Fin > Tampon.Debut)) {
        RefuserCle(retard ? "EcnAffAbsenceHeureFinAnterieureHeureDebut" : "EcnAffAbsenceDateAnterieureADateDeDebut");
        return;
    }
    // The pupil and the kind are filled in now, since the cells set only the bounds and the
    // reason, and the fitting is given the whole of Tampon.
    Tampon.Eleve = Eleve;
    bool cree = false;
    if (retard) {
        Tampon.Genre = kGenreGEPRetard;
        // The last two values are the half-days and the number of late arrivals: 0 and 1 here, the
        // computed half-days and 0 for an absence.
        cree = CreerAbsenceFormatGEP(kGenreGEPRetard, Eleve, motif, Tampon.Debut, Tampon.Fin, 0, 1);
    } else {
        Tampon.Genre = kGenreGEPAbsence;
        // the fitting keeps a record of the very same bounds (the one being changed, elsewhere):
        // here it is covered by the new one, which the merge would otherwise count twice
        std::set<uint32_t> memes;
        // The bounds are compared exactly, against the rows as last read. An absence that differs
        // by even a minute is left to the fitting.
        for (const LigneAbsenceABF& l : Absences)
            if (l.Debut == Tampon.Debut && l.Fin == Tampon.Fin) memes.insert(l.Numero);
        SupprimerAbsencesFormatGEP(memes);
        const float demiJournees = float(AbsenceFormatGEPAjuster(Tampon, true));
        cree = CreerAbsenceFormatGEP(kGenreGEPAbsence, Eleve, motif, Tampon.Debut, Tampon.Fin, demiJournees, 0);
        // The merge runs only once the new record exists, so that it takes part in it.
        if (cree) AbsencesFormatGEPFusionner(kGenreGEPAbsence);
    }
    if (!cree) {
        RefuserCle(echec);
        return;
    }
    // Tampon is emptied after a success only. After a failure it keeps what was entered.
    AbsenceFormatGEPVider(Tampon);
    Reconstruire();
}

// Edits the number shown in a row's last column: the count of a late arrival or the stored
// half-days of an absence. Neither changes the bounds, so there is no fitting and no merge
// afterwards.
void TFicheAbsencesEleve::EditerValeur(TVyxCustomList* l, int col, int row, bool retard, TypeToucheDeValidation& touche,
                                       bool& continuer) {
    continuer = false;
    if ((l->EtatSaisie & esCreation) || !ChargerTampon(retard, row, l)) return;
    std::string texte = retard ? std::to_string(Tampon.ValeurRetard) : Reel(Tampon.DemiJournees, "%.1f");
    if (!SaisirDansCelluleListe(*l, TTypeDonnee::tdChaine, col, row, 4, true, false, nullptr, touche, texte)) return;
    texte = Trim(texte);
    TSurEleve sur(Eleve);
    if (retard) {
        const int32_t n = LireEntierFormatGEP(texte);
        // a negative count is no count either
        if (n < 0) {
            RefuserCle("EcnAffAbsenceFormatNonValide");
            return;
        }
        if (!AllerAuRecordGEP(selectionRetard_) || !ModifierRetardAbsenceFormatGEP(n)) return;
    } else {
        // Both separators are accepted: "1.5" becomes "1,5", the form in which Reel prints the
        // value.
        if (auto p = texte.find('.'); p != std::string::npos) texte[p] = ',';
        const double v = LireReelFormatGEP(texte);
        // Zero is accepted, and a negative result is refused before the table is touched.
        if (v < 0) {
            RefuserCle("EcnAffAbsencesFormatNonValide");
            return;
        }
        if (!AllerAuRecordGEP(selectionAbsence_) || !ModifierDemiJourneesAbsenceFormatGEP(float(v))) return;
    }
    Reconstruire();
}

// ---------------------------------------------------------------- the page's steps

namespace {

TEcranAncre<TFicheAbsencesEleve>& Ecran() {
    // Built once, at the first call, and then shared by all the page functions below, which
    // therefore act on the same form.
    static TEcranAncre<TFicheAbsencesEleve> e = [] {
        using F = TFicheAbsencesEleve;
        TEcranAncre<F> x;
        x.Panneaux = {&F::PanelAffichageAbsences};
        x.MasquerAuRetour = true;
        x.SuivreTailleHote = true;
        x.SurPoser = [](F& f, QWidget* hote, int32_t) {
            // The panel gets the host's size before it is shown and filled, so the lists are laid
            // out for their real space.
            f.PanelAffichageAbsences->SetBounds(0, 0, hote->width(), hote->height());
            f.PanelAffichageAbsences->Show();
            f.Actualiser();
        };
        x.SurRendre = [](F& f) {
            // With the vectors emptied, Ligne returns null for every row, so a late repaint draws
            // blank cells and an edit stops in ChargerTampon.
            f.Absences.clear();
            f.Retards.clear();
        };
        x.SurActualiser = [](F& f, int32_t) { f.Actualiser(); };
        x.SurRedimensionner = [](F& f, QWidget* hote) {
            if (hote) f.PanelAffichageAbsences->SetBounds(0, 0, hote->width(), hote->height());
        };
        return x;
    }();
    return e;
}

} // namespace

void AfficherAbsencesEleve(QWidget* hote) { Ecran().Afficher(hote); }
void RetirerAbsencesEleve() { Ecran().Retirer(); }
void ActualiserAbsencesEleve() { Ecran().Actualiser(); }
void ReconstruireListesAbsencesEleve() {
    // Does nothing while no form is displayed. Unlike a refresh, it reads the records of the pupil
    // already chosen and does not look at the selection again.
    if (TFicheAbsencesEleve* f = FicheAbsencesEleve()) f->Reconstruire();
}
bool AbsencesEleveABFAffichees() { return Ecran().Affichee(); }

namespace {
// The school-life page's refresh after the calendar, which this page's follows.
std::function<void()> actualiserApresCalendrier;
} // namespace
TFicheAbsencesEleve* FicheAbsencesEleve() { return Ecran().FicheAffichee(); }

void InitialiserSaisieAbsencesABF() {
    InscrireEcranFicheEleve(kFicheAbsences, VueEcran(AfficherAbsencesEleve, RetirerAbsencesEleve,
                                                     [](int32_t) { ActualiserAbsencesEleve(); },
                                                     [] { Ecran().Redimensionner(); }));
    // a date chosen in the middle of a row's entry: the list's entry goes on from a clean state
    VieScolaireEcrans.ReinitialiserSaisieEnPlace = [] {
        if (AbsencesEleveABFAffichees()) FinSaisie = 0;
    };
    // the school year's new dates change the half-days and what may be entered
    actualiserApresCalendrier = VieScolaireEcrans.ActualiserAbsencesApresCalendrier;
    // The handler in place was kept just above and runs first, then this page refreshes. The whole
    // function must run once per FinaliserSaisieAbsencesABF: a second run would keep this handler
    // as the earlier one, and it would then call itself without end.
    VieScolaireEcrans.ActualiserAbsencesApresCalendrier = [] {
        if (actualiserApresCalendrier) actualiserApresCalendrier();
        ActualiserAbsencesEleve();
    };
}

void FinaliserSaisieAbsencesABF() {
    Ecran().Finaliser();
    // The default handler is taken from a freshly built VieScolairePourEcrans, as the one in place
    // before was not kept.
    VieScolaireEcrans.ReinitialiserSaisieEnPlace = VieScolairePourEcrans{}.ReinitialiserSaisieEnPlace;
    // The kept handler is put back before the variable is emptied; in the other order it would be
    // lost.
    if (actualiserApresCalendrier) VieScolaireEcrans.ActualiserAbsencesApresCalendrier = actualiserApresCalendrier;
    actualiserApresCalendrier = nullptr;
    FinaliserChoixMotifsSequences();
}

} // namespace tvl
