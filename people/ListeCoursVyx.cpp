/*
 * Expands courses into dated rows for a span of weeks and shows them in a sortable grid. The rows,
 * the chosen weeks and the two sort columns live at file level; the weeks and columns outlive a
 * form, until FinaliserListeCoursVyx. A refresh goes through ecranListeCoursVyx:
 * ConstruireListeCoursVyx fills the rows, then Trier computes two numeric keys per row and sorts
 * Ordre, a vector of ranks through which the cells find their row. The rows must be complete
 * before the keys, because the teacher key is a rank in a list sorted at the end of the build.
 */
#include "people/ListeCoursVyx.h"

#include <QPointer>
#include <algorithm>

#include "lessons/ChoixSemainesAnnee.h"
#include "controls/EtatFenetre.h"
#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclDessin.h"
#include "controls/VclObDom.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/FicheDonnees.h"
#include "platform/vcl/Builder.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/Stockage.h"
#include "tables/emploidutemps/CahiersDeTexteDuCours.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {


const char* const kColonnesCoursVyx[10] = {"IdentVYX", "Duree",      "Date",  "Matiere", "Professeur",
                                           "ClasseGroupe", "Periodicite", "Salle", "Appel",  "InfosCDT"};

namespace {

constexpr uint32_t kIndexNomListeCoursVyx = 2;
constexpr uint32_t kFormatListeCoursVyx = vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER;
// Held in a single-byte code page, where \xE9 is é. The refresh appends the row count after the
// trailing space.
const char* const kTitre = "  Liste des cours import\xE9s depuis VYX: ";

std::vector<LigneCoursVyx> lignesListeCoursVyx;
// Les textes des professeurs de toutes les lignes, triés (en tenant compte de la casse).
std::vector<std::string> professeurs;
TypeDomaineHebdomadaire semaines{};
std::string colonneTri1, colonneTri2;

// Gives the rank of a name in kColonnesCoursVyx, the number that the key and text functions switch
// on, or -1 for an unknown or empty name. Reordering that array therefore means changing both
// switches, and the widths and titles in the form's constructor.
int IndiceColonneListeCoursVyx(const std::string& nom) {
    for (int i = 0; i < 10; ++i)
        if (nom == kColonnesCoursVyx[i]) return i;
    return -1;
}

// Ranks a record by its place in an index of its table, so that rows sort on a plain number. The
// guard puts the table's current record back on return. A zero number or a missing table gives 0,
// which sorts first.
uint32_t PositionDans(TUniteTable& u, uint32_t numero) {
    if (!u.Table() || !numero) return 0;
    TPositionSauvee garde(u.Table());
    return StockagePositionDuRecord(u.Table(), numero, kIndexNomListeCoursVyx);
}

// La place du début, en minutes : l'ordre des places de l'année.
uint32_t MinutesDe(double dateHeure) { return uint32_t(std::max(0.0, dateHeure) * 24 * 60 + 0.5); }

// Reduces a column to an unsigned number, so that Trier compares columns of different types in the
// same way. The teacher column needs professeurs to be sorted already.
uint32_t CleListeCoursVyx(const LigneCoursVyx& l, int colonne) {
    switch (colonne) {
    case 0: return l.Ident;
    case 1: return uint32_t(l.Duree);
    // Days become rounded whole minutes: 8:00 on day 45000 gives 45000 × 1440 + 480 = 64800480,
    // which fits in 32 bits. Rounding keeps equal times equal despite floating-point error.
    case 2: return MinutesDe(l.Debut);
    case 3: return PositionDans(UniteMatieres(), l.Matiere);
    // The key is the 1-based rank of the first equal text, so rows with the same teachers share
    // it: with the list A, A, B, the keys are 1 for A and 3 for B. A text absent from the list
    // gets 0.
    case 4: {
        const auto it = std::lower_bound(professeurs.begin(), professeurs.end(), l.Professeurs);
        return it != professeurs.end() && *it == l.Professeurs ? uint32_t(it - professeurs.begin()) + 1 : 0;
    }
    // The ranks come from two tables, so a class and a group at the same rank get equal keys and
    // are separated by the other sort column.
    case 5: return l.Classe ? PositionDans(UniteClasses(), l.Classe) : PositionDans(UniteGroupes(), l.Groupe);
    case 8: return l.Appel ? 1 : 0;
    // Inverted compared with the previous column: rows with a diary entry get 0 and sort first.
    case 9: return l.AvecCahier ? 0 : 1;
    default: return 0;
    }
}

} // namespace

TypeDomaineHebdomadaire& SemainesChoisiesCoursVyx() { return semaines; }
const std::vector<LigneCoursVyx>& LignesCoursVyx() { return lignesListeCoursVyx; }
int NombreCoursVyx() { return int(lignesListeCoursVyx.size()); }

// The form's Ordre holds ranks into these rows, so its content means nothing from here until Trier
// runs again.
void LibererListeCoursVyx() {
    lignesListeCoursVyx.clear();
    professeurs.clear();
}

// With no week chosen, the list stays empty. Otherwise the teacher names and the start time are
// worked out once per course, and the inner loop then adds a row for each week of the span in
// which the course takes place.
void ConstruireListeCoursVyx() {
    LibererListeCoursVyx();
    if (semaines.EstVide()) return;
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(semaines), derniere = TMethodesDomaine::DerniereSemaine(semaines);
    const double debutAnnee = PremiereDateAnneeRelations();
    const int32_t ppj = PlacesParJourGrille();
    ParcourirCours([&] {
        const Cours c = CoursCourant();
        const uint32_t cours = CoursNumeroCourant();
        std::string noms;
        for (uint32_t p : ListerProfesseursDuCours(cours)) noms += (noms.empty() ? "" : ",") + FormaterNomProfesseur(p, false, 3);
        std::string heure;
        // The remainder is the slot within the day, counted from 0: with 20 slots a day, place 47
        // is slot 7.
        RecupererLibelleHeureDebut(int32_t(c.Place) % ppj, heure);
        // A fraction of a day, since it is added to a date below. Without a label the start falls
        // at midnight.
        const double h = heure.empty() ? 0 : ConvertirLibelleHeureEnHeure(heure);
        for (int32_t s = premiere; s <= derniere && s <= TypeDomaineHebdomadaire::Maximum; ++s) {
            if (!c.Semaines.Contient(s)) continue;
            const double date = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(c.Place), s));
            if (EstJourFerie(date) || date < debutAnnee) continue;
            LigneCoursVyx l;
            l.Ident = uint32_t(c.IdentProduit);
            l.Duree = int32_t(c.Duree);
            l.Date = date;
            l.Debut = date + h;
            l.Periodicite = c.Quinzaine;
            l.Salle = c.Salle.Texte().substr(0, 30);
            l.Appel = c.SemainesAppel.Contient(s);
            l.Semaine = s;
            l.AvecCahier = CahierDeTexteDeSeance(cours, s, l.IdentCahier, l.TitreCahier);
            l.Cours = cours;
            l.Classe = c.Classe;
            // A row names a class or a group, never both; the key and text functions test the
            // class first and fall back on the group.
            l.Groupe = c.Classe ? 0 : c.Groupe;
            l.Matiere = c.Matiere;
            // The shortened text is also the one put in professeurs, so the binary search of the
            // key function can find an exact match.
            l.Professeurs = noms.substr(0, 210);
            // Provisional keys, identifier then start; CalculerClesListeCoursVyx overwrites both.
            l.Cle1 = l.Ident;
            l.Cle2 = MinutesDe(l.Debut);
            // This copy must be taken before the next line, where the move takes the row's strings
            // away.
            professeurs.push_back(l.Professeurs);
            lignesListeCoursVyx.push_back(std::move(l));
        }
        return false;
    });
    // Needed by the lower_bound of the teacher key. Duplicates stay in the list, so ranks may skip
    // numbers, which does not disturb the order.
    std::sort(professeurs.begin(), professeurs.end());
}

// An unknown column gives key 0 to every row, so that level decides nothing and the order is left
// to the other key, then to the build order.
void CalculerClesListeCoursVyx(const std::string& colonne1, const std::string& colonne2) {
    const int c1 = IndiceColonneListeCoursVyx(colonne1), c2 = IndiceColonneListeCoursVyx(colonne2);
    for (LigneCoursVyx& l : lignesListeCoursVyx) {
        l.Cle1 = c1 >= 0 ? CleListeCoursVyx(l, c1) : 0;
        l.Cle2 = c2 >= 0 ? CleListeCoursVyx(l, c2) : 0;
    }
}

std::string TexteColonneCoursVyx(const LigneCoursVyx& l, int colonne) {
    std::string t;
    switch (colonne) {
    case 0: return std::to_string(l.Ident);
    case 1:
        if (l.Duree) FormaterDureeDePlaces(l.Duree, t);
        return t;
    // The day is read from Date and the time from Debut, which is Date plus the start time.
    case 2: return FormaterDateHeure(" dddd d mmmm yyyy", l.Date) + "   " + FormaterDateHeure("hh:nn", l.Debut);
    case 3:
        if (l.Matiere && UniteMatieres().Table()) LireLibelleMatiere(l.Matiere, false, t);
        return t;
    case 4: return l.Professeurs;
    case 5: {
        if (l.Classe) {
            const auto c = LireEnregistrement<Classe>(l.Classe);
            // A class that cannot be read gives an empty cell, as does a group below.
            return c ? c->Nom.Texte() : std::string();
        }
        const auto g = LireEnregistrement<Groupe>(l.Groupe);
        return g ? g->Nom.Texte() : std::string();
    }
    case 6: {
        static const char* const kQuinzaines[] = {"SemaineA", "SemaineB", "SemaineAB", "SemaineQ"};
        // The test keeps a value above 3 from reading past the end of the table; the cell is then
        // empty.
        return l.Periodicite < 4 ? kQuinzaines[l.Periodicite] : "";
    }
    case 7: return l.Salle;
    case 8: return l.Appel ? "FAIT" : "";
    case 9: return l.AvecCahier ? std::to_string(l.IdentCahier) + " - " + l.TitreCahier : "";
    default: return {};
    }
}

// Creates the panels and the grid without sizing them, which SurRedimensionner does later. The
// chosen weeks and sort columns are taken from the file-level state, so a new form resumes where
// the previous one stopped.
TFicheDonneeVyxCours::TFicheDonneeVyxCours(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheDonneeVyxCours");
    SetCaption("FicheListeVyxCours");
    PanelAffichageVyxCours = vcl::Child<TVyxPanel>(this, "PanelAffichageVyxCours");
    PanelDomaine = vcl::Child<TVyxPanel>(PanelAffichageVyxCours, "PanelDomaine");
    ObjetDomaine = vcl::Child<TObjetDomaine>(PanelDomaine, "ObjetDomaine");
    PanelTitre = vcl::Child<TVyxPanel>(PanelAffichageVyxCours, "PanelTitre");
    PanelTitre->SetAlignment(vcl::TAlignment::taLeftJustify);
    PanelTitre->SetColor(vcl::TColor(0x00999933)); // RGB 51, 153, 153
    PanelEcart = vcl::Child<TVyxPanel>(PanelAffichageVyxCours, "PanelEcart");
    PanelDetail = vcl::Child<TVyxPanel>(PanelAffichageVyxCours, "PanelDetail");
    ListeVyxCours = vcl::Child<TVyxSortedStringList>(PanelDetail, "ListeVyxCours");

    // sans semaine choisie, la semaine du jour
    if (semaines.EstVide()) DomaineSemaineDuJour(semaines);
    PreparerChoixSemainesAnnee(*ObjetDomaine, meDomaineCommeListe, semaines);
    // When the control has no domain at rank 1 the former weeks are kept, but the list is rebuilt
    // all the same.
    ObjetDomaine->SurPostModificationDomaine = [this](vcl::TObject*, int) {
        if (TCustomDomaine* d = ObjetDomaine->LireDomaine(1)) semaines = d->Domaine;
        ActualiserListeCoursVyx();
    };

    auto* l = ListeVyxCours;
    l->SetNombreTris(2);
    l->Liste->SetFixedCols(0);
    l->Liste->SetScrollBars(TScrollStyle::ssVertical);
    l->Liste->ShowVyxHint = true;
    l->SupprimerColonnes();
    static const int kLargeurs[10] = {70, 50, 180, 150, 150, 140, 80, 120, 80, 200};
    static const char* const kTitres[10] = {"TvlConstIdentVYX", "TvlConstDuree", "TvlConstDate", "TvlConstMatiere",
                                            "TvlConstProfesseur", "TvlImportExportNoteServiceClasse", "P\xE9riodicit\xE9",
                                            "Salle", "Appel", "Infos CDT"};
    for (int i = 0; i < 10; ++i) {
        const std::string titre = kTitres[i];
        // A title beginning with Tvl is a translation key, looked up whenever the header is drawn;
        // the others are drawn as written.
        const bool cle = titre.rfind("Tvl", 0) == 0;
        l->AjouterColonne(
            kColonnesCoursVyx[i], kLargeurs[i],
            [titre, cle](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
                auto& c = liste->Canvas();
                c.Brush.Color = liste->FixedColor();
                c.FillRect(r);
                c.Font.SetStyle(vcl::fsBold);
                c.Font.SetColor(vcl::clBlack);
                DessinerTexteCentreMultiligne(c, r, cle ? TraduireCle(titre) : titre, true);
            },
            nullptr,
            [this, i](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
                auto& c = liste->Canvas();
                const bool choisie = etat & gdSelected;
                c.Brush.Color = choisie ? vcl::clNavy : vcl::clWhite;
                c.Font.SetColor(choisie ? vcl::clWhite : vcl::clBlack);
                c.Font.SetStyle(0);
                c.FillRect(r);
                // Grid rows count the fixed header, so with one header row, row 1 shows Ordre[0].
                // The background is already painted here, so a row beyond Ordre appears blank
                // rather than unpainted.
                const int k = row - liste->FixedRows();
                if (k < 0 || size_t(k) >= Ordre.size()) return;
                const int haut = i == 0 || i == 8 ? 2 : 0;
                DessinerTexteCellule(c, r, 2, haut, TexteColonneCoursVyx(lignesListeCoursVyx[Ordre[size_t(k)]], i), kFormatListeCoursVyx);
            },
            nullptr, "");
    }
    l->Liste->SetFixedRows(1);
    l->Liste->SetVyxOptions(AvecMultiSelec);
    l->DefinirLibelleTri(1, TraduireCle("TvlConstTri1"));
    l->DefinirLibelleTri(2, TraduireCle("TvlConstTri2"));
    // Falls back to the date, then the teacher, when no valid column is remembered.
    l->DefinirColonneTri(1, IndiceColonneListeCoursVyx(colonneTri1) >= 0 ? colonneTri1 : "Date");
    l->DefinirColonneTri(2, IndiceColonneListeCoursVyx(colonneTri2) >= 0 ? colonneTri2 : "Professeur");
    // Nothing is sorted while there are no rows; the next refresh calls Trier, which reads the
    // columns from the grid anyway.
    l->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) {
        if (lignesListeCoursVyx.empty()) return;
        Trier();
    };
}

// Sorts ranks and leaves the rows in place. With keys (5,9), (3,1), (5,2), Ordre becomes 1, 2, 0.
// The sort is stable, so rows equal on both keys keep their build order.
void TFicheDonneeVyxCours::Trier() {
    colonneTri1 = ListeVyxCours->LireColonneTri(1);
    colonneTri2 = ListeVyxCours->LireColonneTri(2);
    CalculerClesListeCoursVyx(colonneTri1, colonneTri2);
    Ordre.resize(lignesListeCoursVyx.size());
    for (size_t i = 0; i < Ordre.size(); ++i) Ordre[i] = i;
    std::stable_sort(Ordre.begin(), Ordre.end(), [](size_t a, size_t b) {
        if (lignesListeCoursVyx[a].Cle1 != lignesListeCoursVyx[b].Cle1) return lignesListeCoursVyx[a].Cle1 < lignesListeCoursVyx[b].Cle1;
        return lignesListeCoursVyx[a].Cle2 < lignesListeCoursVyx[b].Cle2;
    });
    ListeVyxCours->DefinirNombreLignes(int(Ordre.size()), 1, 0);
    ListeVyxCours->Liste->update();
}

namespace {

// Ties the form to its host through callbacks, set up once during static initialisation. They use
// the free functions of this screen, which themselves go through this object.
TEcranAncre<TFicheDonneeVyxCours> ecranListeCoursVyx = [] {
    using F = TFicheDonneeVyxCours;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelAffichageVyxCours};
    e.HoteFacultatif = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.PanelAffichageVyxCours->hide(); };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        f.PanelTitre->Font().SetColor(vcl::clBlack);
        f.PanelTitre->Font().SetStyle(vcl::fsBold);
        // A colour of 0 leaves the title with the colour it already has.
        const uint32_t couleur = CouleurOngletCourant();
        if (couleur) f.PanelTitre->SetColor(couleur);
        f.PanelTitre->SetCaption(kTitre);
        f.PanelAffichageVyxCours->show();
        ActualiserListeCoursVyx();
    };
    e.SurRetirer = [](F& f) {
        LibererListeCoursVyx();
        f.PanelAffichageVyxCours->hide();
    };
    e.SurRendre = [](F& f) { f.Ordre.clear(); };
    // The order matters: the title needs the new count, and Trier must replace the old ranks
    // before the grid is laid out on the new rows.
    e.SurActualiser = [](F& f, int32_t) {
        ControlesDonnees.PatienterPendantProcedure(TraduireCle("TvlConstTraitementEnCours"), [] { ConstruireListeCoursVyx(); });
        f.PanelTitre->SetCaption(kTitre + std::to_string(lignesListeCoursVyx.size()));
        f.Trier();
        DisposerListeCoursVyx();
    };
    e.SurRedimensionner = [](F& f, QWidget*) {
        QWidget* hote = f.PanelAffichageVyxCours->parentWidget();
        if (!hote) return;
        // For a host of 800 by 600, the outer panel is 785 wide and 580 high. The bands take 35,
        // 20 and 10, so the grid starts at 65 and gets 515. The max calls keep a tiny host from
        // giving negative sizes.
        const int w = std::max(0, hote->width() - 10), h = std::max(0, hote->height() - 20);
        const int largeur = std::max(0, w - 5);
        f.PanelAffichageVyxCours->SetBounds(5, 5, largeur, h);
        f.PanelDomaine->SetBounds(0, 0, largeur, 35);
        f.ObjetDomaine->SetBounds(0, 0, largeur, 35);
        f.PanelTitre->SetBounds(0, 35, largeur, 20);
        f.PanelEcart->SetBounds(0, 55, largeur, 10);
        f.PanelDetail->SetBounds(0, 65, largeur, std::max(0, h - 65));
        f.ListeVyxCours->SetBounds(0, 0, largeur, std::max(0, h - 65));
    };
    return e;
}();

} // namespace

void ActualiserListeCoursVyx() { ecranListeCoursVyx.Actualiser(); }
void OuvrirListeCoursVyx(QWidget* panel) { ecranListeCoursVyx.Afficher(panel); }
void FermerListeCoursVyx() { ecranListeCoursVyx.Retirer(); }
void DisposerListeCoursVyx() { ecranListeCoursVyx.Redimensionner(); }

TFicheDonneeVyxCours* FicheListeCoursVyx() { return ecranListeCoursVyx.FicheAffichee(); }

// Makes the screen reachable from the shell under kPageCours, by handing it the same open, close,
// refresh and resize functions that other code can call.
void InscrireListeCoursVyx() {
    TVueCoquille p;
    p.Activer = [](QWidget* h, int32_t) { OuvrirListeCoursVyx(h); };
    p.Desactiver = FermerListeCoursVyx;
    p.Actualiser = [](int32_t) { ActualiserListeCoursVyx(); };
    p.Redimensionner = DisposerListeCoursVyx;
    InscrireEcranDonnees(kPageCours, p);
}

// Clearing the weeks and columns makes a later form start again from the current week and the
// default sort.
void FinaliserListeCoursVyx() {
    ecranListeCoursVyx.Finaliser();
    semaines = {};
    colonneTri1.clear();
    colonneTri2.clear();
}

} // namespace tvl
