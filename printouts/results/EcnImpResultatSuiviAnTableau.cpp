/*
 * Computes, lays out and prints averages over several years for students, former students, classes
 * or levels, teachers and subjects. CalculerSuiviImp works out one resource in its own context,
 * then ConstructionImpSuiviPluriannuel turns the result into typed lines padded to whole pages,
 * with a column count and a graph flag per page. Imprimer starts the pass, Remplir builds the plan
 * for the lines per page it is given, and Peindre draws each cell by line genre. A header takes
 * four lines and a block three, so the plan, the minimum page and the cell heights must change
 * together.
 */
#include "printouts/results/EcnImpResultatSuiviAnTableau.h"

#include <QRadioButton>
#include <algorithm>
#include <cmath>
#include <utility>

#include "basefile/FichiersAnnexes.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Graphics.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/results/OutilsImpResultats.h"
#include "tables/UniteTable.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"

namespace tvl {

namespace {

using namespace vcl;

// Written as 0x00BBGGRR, the order of a TColor: 0x00DFBFFF is red FF, green BF and blue DF, a
// pink.
constexpr uint32_t kBlancImpSuivi = 0x00FFFFFF, kArgentImpSuivi = 0x00C0C0C0, kRoseImpSuivi = 0x00DFBFFF;
constexpr double kLargeurLibelleImpSuivi = 425, kLargeurAnneeImpSuivi = 250;
// The upper cell of a block has no bottom edge and the lower one no top edge, so the two stacked
// cells read as a single frame.
constexpr uint8_t kTousBordsImpSuivi = bcGauche | bcBas | bcDroite | bcHaut, kHautImpSuivi = bcGauche | bcDroite | bcHaut,
                  kBasImpSuivi = bcGauche | bcDroite | bcBas;

// Par genre du suivi : la clé des options, le titre de la fenêtre, la seconde clé du titre de page.
struct GenreImpSuivi {
    const char* Cle;
    const char* Fenetre;
    const char* Titre;
};
// The type is the index, so the order of the table has to follow the kSuiviPluri values. A type of
// 5 or more falls back to the first entry instead of reading past the end.
const GenreImpSuivi& GenreImpSuiviDe(uint8_t type) {
    static const GenreImpSuivi kGenres[] = {
        {"impResultatSuiviAnTableau", "EcnImpResultatSuiviAnTableauTitreFenetre", "EcnImpResultatSuiviAnTableauDesEleves"},
        {"impResultatSuiviAnTableauClasse", "EcnImpResultatSuiviAnTableauClasseTitreFenetre", "EcnImpResultatSuiviAnTableauDesClasses"},
        {"impResultatSuiviAnTableauProf", "EcnImpResultatSuiviAnTableauProfTitreFenetre", "EcnImpResultatSuiviAnTableauDesProfesseurs"},
        {"impResultatSuiviAnTableauMatiere", "EcnImpResultatSuiviAnTableauMatiereTitreFenetre", "EcnImpResultatSuiviAnTableauDesMatieres"},
        {"impResultatSuiviAnTableauAncienEleve", "EcnImpResultatSuiviAnTableauAncienEleveTitreFenetre",
         "EcnImpResultatSuiviAnTableauDesAnciensEleves"},
    };
    return kGenres[type < 5 ? type : 0];
}

bool EstEleveImpSuivi(uint8_t type) { return type == kSuiviPluriEleve || type == kSuiviPluriAncienEleve; }

// Last form constructed, kept so that finalisation can close it; the form's destructor clears it.
TFicheImpResultatSuiviAnTableau* OuverteImpSuivi = nullptr;

// Both marks without a value print as an empty text. The graph reads these texts back later, so an
// empty one also means that the year has no bar.
std::string TexteNoteImpSuivi(TNote n) {
    if (n == kNoteSansValeur || n == kNoteSansValeurEncore) return {};
    return NoteEnTexte(n, true, false);
}

// A record that cannot be read gives an empty name.
std::string NomMetaImpSuivi(uint32_t meta) {
    const auto m = LireEnregistrement<MetaMatiere>(meta);
    return m ? m->Nom.Texte() : std::string();
}

std::string NomClasseImpSuivi(uint32_t classe) {
    std::string s;
    if (classe) LireNomClasse(classe, s);
    return s;
}

} // namespace

// Turns a printed text back into a bar height. -1 means no value and the bar is left out; a mark
// that is not a number gives 0, and so does a negative one. A bar of 0 is still drawn, flat,
// unlike a missing one.
double ValeurGrapheImpSuivi(const std::string& texte) {
    const TNote n = TexteEnNote(texte);
    if (texte.empty() || n == kNoteSansValeur || n == kNoteSansValeurEncore) return -1;
    return NoteEstNumerique(n) ? std::max(0.0, NoteSigneeEnReel(n)) : 0.0;
}

// Counts the whole year columns that fit beside the label column. A width of 1900 leaves 1475,
// which is 5.9 columns, so 5. Between 425 and 675 the result is still 0, and the cap keeps the
// count within the text arrays of a line.
uint32_t ColonnesAnneesImpSuivi(double p) {
    if (p <= kLargeurLibelleImpSuivi) return 0;
    return uint32_t(std::min<double>(kAnneesImpSuivi, std::floor((p - kLargeurLibelleImpSuivi) / kLargeurAnneeImpSuivi)));
}

// ---- Le plan des pages -------------------------------------------------------------------------

ConstructionImpSuiviPluriannuel::ConstructionImpSuiviPluriannuel(uint8_t type, uint32_t lignesParPage, uint32_t colonnes)
    : type_(type), r_(std::max(1u, lignesParPage)), a_(std::min<uint32_t>(colonnes, kAnneesImpSuivi)) {}

bool ConstructionImpSuiviPluriannuel::TableauEleve() const { return EstEleveImpSuivi(type_); }

TLigneSuiviPluriannuel& ConstructionImpSuiviPluriannuel::Ajouter(uint8_t genre) {
    TLigneSuiviPluriannuel& l = Plan.Lignes.emplace_back();
    l = TLigneSuiviPluriannuel{};
    l.Numero = uint32_t(Plan.Lignes.size());
    l.Genre = genre;
    return l;
}

// Adds blank lines up to the next multiple of r_, and none if the page is already full. The
// constructor keeps r_ at 1 or more, so the remainder is defined. Each page of the plan thus
// starts on a page of the report.
void ConstructionImpSuiviPluriannuel::CompleterPage() {
    while (Plan.Lignes.size() % r_ != 0) Ajouter(kImpSuiviVide);
}

// Writes the four header lines of a page: title, blank, years, then classes or a blank. t is the
// first year shown and y the number of years left from there, so t + j stays within the years kept
// by AjouterRessource.
void ConstructionImpSuiviPluriannuel::Entete(uint32_t t, uint32_t y) {
    const SuiviImp& s = *s_;
    Ajouter(kImpSuiviTitre).Libelle.Affecter(s.Titre);
    // The title cell is painted two lines high and covers this blank.
    Ajouter(kImpSuiviVide);
    TLigneSuiviPluriannuel& annees = Ajouter(kImpSuiviAnnees);
    annees.Libelle.Affecter(TraduireCle("EcnAffNoteHistoriqueAnnee"));
    const uint32_t n = std::min(a_, y);
    for (uint32_t j = 0; j < n; ++j) {
        const uint32_t annee = s.Annees[t + j];
        annees.Textes[j].Affecter(LibelleAnneeSuivi(annee));
        annees.AnneesTextes[j] = annee;
    }
    annees.NombreTextes = uint8_t(n);
    // Outside the student tables there is no class line. The blank keeps the header at four lines,
    // and the year cells are painted two lines high over it.
    if (!TableauEleve()) {
        Ajouter(kImpSuiviVide);
        return;
    }
    TLigneSuiviPluriannuel& classes = Ajouter(kImpSuiviClasses);
    classes.Libelle.Affecter(TraduireCle("EcnAffNoteHistoriqueClasse"));
    for (uint32_t j = 0; j < n; ++j) {
        // The list of classes may be shorter than that of the years; a missing entry prints as an
        // empty text.
        classes.Textes[j].Affecter(t + j < s.Classes.size() ? s.Classes[t + j] : std::string());
        classes.AnneesTextes[j] = s.Annees[t + j];
    }
    classes.NombreTextes = uint8_t(n);
}

// Writes one block of three lines: the averages, a blank covered by the taller cells, and a second
// line. A null r stands for the general averages. Every path adds exactly three lines, which the
// page count in AjouterRessource depends on.
void ConstructionImpSuiviPluriannuel::Bloc(uint32_t t, uint32_t y, const RangeeImpSuivi* r, bool graphe) {
    const SuiviImp& s = *s_;
    const bool eleve = TableauEleve();
    const uint32_t n = std::min(a_, y);
    const std::vector<TNote>& notes = r ? r->Moyennes : s.Generales;
    // A list of marks shorter than the years gives empty texts rather than a read past its end.
    const auto note = [&](const std::vector<TNote>& v, uint32_t i) { return i < v.size() ? TexteNoteImpSuivi(v[i]) : std::string(); };
    TLigneSuiviPluriannuel& l = Ajouter(r ? (eleve ? kImpSuiviMatiere : kImpSuiviRangee) : (eleve ? kImpSuiviGenerale : kImpSuiviRangeeGenerale));
    l.Libelle.Affecter(r ? r->Libelle : TraduireCle("EcnAffNoteHistoriqueMoyenneGenerale"));
    // Marks the group heads, which Peindre shades. The tables of a class or level never get the
    // mark, nor does the general block.
    l.EstRegroupement = r && r->Regroupement && type_ != kSuiviPluriClasseOuNiveau ? 1 : 0;
    for (uint32_t j = 0; j < n; ++j) l.Textes[j].Affecter(note(notes, t + j));
    l.NombreTextes = uint8_t(n);
    if (graphe) {
        // The graph starts at year 0 and not at t: it shows all the years kept, even when the page
        // carries only the last of them.
        const uint32_t c = std::min<uint32_t>(d_, kAnneesImpSuivi);
        for (uint32_t j = 0; j < c; ++j) {
            l.NotesGraphe[j].Affecter(note(notes, j));
            l.AnneesGraphe[j] = s.Annees[j];
        }
        l.NombreGraphe = uint8_t(c);
    }
    Ajouter(kImpSuiviVide);
    if (eleve) {
        TLigneSuiviPluriannuel& k = Ajouter(r ? kImpSuiviMatiereClasse : kImpSuiviGeneraleClasse);
        k.Libelle.Affecter(TraduireCle("EcnAffNoteHistoriqueMoyenneClasse"));
        const std::vector<TNote>& classe = r ? r->MoyennesClasse : s.GeneralesClasse;
        for (uint32_t j = 0; j < n; ++j) k.Textes[j].Affecter(note(classe, t + j));
        k.NombreTextes = uint8_t(n);
        return;
    }
    // The general block has no second text outside the student tables, and this blank brings it to
    // three lines.
    if (!r) {
        Ajouter(kImpSuiviVide);
        return;
    }
    TLigneSuiviPluriannuel& k = Ajouter(kImpSuiviSeconde);
    k.EstRegroupement = l.EstRegroupement;
    for (uint32_t j = 0; j < n; ++j)
        if (t + j < r->Secondes.size()) k.Textes[j].Affecter(r->Secondes[t + j]);
    k.NombreTextes = uint8_t(n);
}

// Splits one resource over a grid of pages: bands of rows from top to bottom, and for each band
// the years from left to right. All the pages of a band come out before the next band starts, and
// each page adds one entry to ColonnesParPage and one to GraphesParPage.
void ConstructionImpSuiviPluriannuel::AjouterRessource(const SuiviImp& s, uint32_t annees, bool graphe) {
    if (a_ == 0) return;
    s_ = &s;
    const uint32_t d = std::min<uint32_t>({annees, uint32_t(s.Annees.size()), uint32_t(kAnneesImpSuivi)});
    d_ = d;
    const uint32_t g = graphe ? 1 : 0;
    const uint32_t rangees = uint32_t(s.Rangees.size());
    // Blocks per page once the four header lines are taken off: 40 lines give 12 blocks, and 7
    // lines just 1. Below 7 nothing is laid out, which also avoids a division by zero in the next
    // step.
    const uint32_t e = r_ >= 7 ? (r_ - 4) / 3 : 0;
    if (e == 0) return;
    // Both divisions round up. The general block counts as one more row: 12 rows with 12 blocks
    // per page need 2 bands, the second holding the general block alone. The graph counts as one
    // more year column: 7 years with 4 columns make 2 pages, of 4 years and then 3 years and the
    // graph. With no year at all, h is still 1.
    const uint32_t v = (rangees + 1 + e - 1) / e, h = std::max(1u, (g + d + a_ - 1) / a_);
    uint32_t t0 = 0, f = rangees;
    for (uint32_t vi = 1; vi <= v; ++vi) {
        // Each band starts again from the first year.
        uint32_t t = 0, y = d;
        for (uint32_t k = 1; k <= h; ++k) {
            // The graph goes on the last page of each band, where a column has been kept for it.
            // With 8 years and 4 columns that is a third page without years.
            const bool porteGraphe = g && k == h;
            Entete(t, y);
            for (uint32_t i = t0; i < t0 + std::min(e, f); ++i) Bloc(t, y, &s.Rangees[i], porteGraphe);
            Plan.GraphesParPage.push_back(porteGraphe ? 1 : 0);
            // The general averages close the last band. Since they were counted in v, that band
            // has at most e - 1 rows and the block always fits.
            if (vi == v) Bloc(t, y, nullptr, porteGraphe);
            // A page before the last is always full. The last one takes the years left, possibly
            // 0, and the graph column is not counted here.
            Plan.ColonnesParPage.push_back(k < h ? a_ : std::min(a_, y));
            t += std::min(a_, y);
            CompleterPage();
            y = d - t;
        }
        // f is the number of rows still to place, so the next band starts where this one stopped.
        t0 += std::min(e, f);
        f = rangees - t0;
    }
    s_ = nullptr;
}

// ---- Le suivi d'une ressource ------------------------------------------------------------------

namespace {

ReglagesSuiviPluriannuel ReglagesImpSuivi(const ParametresHistorique& p) {
    ReglagesSuiviPluriannuel r;
    r.AnneesEleves = p.AnneesEleves;
    r.AnneesClasses = p.AnneesClasses;
    r.AnneesProfesseurs = p.AnneesProfesseurs;
    r.DerniereAnneeSeule = p.DerniereAnneeSeule;
    return r;
}

// Le contexte rendu courant le temps d'un calcul, l'ancien (celui de l'écran) rendu après.
struct ContexteCourantImpSuivi {
    // This initialiser runs before the constructor body, so it keeps the former context before the
    // pointer is changed.
    ContexteSuiviPluriannuel* ancien = SuiviPluriannuelCourant;
    explicit ContexteCourantImpSuivi(ContexteSuiviPluriannuel& c) { SuiviPluriannuelCourant = &c; }
    ~ContexteCourantImpSuivi() { SuiviPluriannuelCourant = ancien; }
    // A copy would restore the former context a second time, at the wrong moment, so copying is
    // forbidden.
    ContexteCourantImpSuivi(const ContexteCourantImpSuivi&) = delete;
    ContexteCourantImpSuivi& operator=(const ContexteCourantImpSuivi&) = delete;
};

std::string TitreImpSuivi(uint8_t type, const RessourceImpSuivi& r) {
    std::string s;
    switch (type) {
    case kSuiviPluriEleve:
    case kSuiviPluriAncienEleve: LireNomPrenomEleve(r.Numero, s); return s;
    case kSuiviPluriClasseOuNiveau:
        // The number refers to a level or to a class depending on this flag.
        if (r.Niveau) return TraduireCle("TvlConstNiveau") + " : " + LibelleNiveau(r.Numero);
        return TraduireCle("TvlConstClasse") + " : " + NomClasseImpSuivi(r.Numero);
    case kSuiviPluriMatiere: return TraduireCle("TvlConstMatiere") + " : " + NomMetaImpSuivi(r.Numero).substr(0, 30);
    case kSuiviPluriProfesseur: return FormaterNomPrenomProfesseur(r.Numero, true, true);
    default: return s;
    }
}

// Le libellé d'une rangée : la matière d'équivalence, le niveau ou la classe qu'elle représente.
std::string LibelleRangeeImpSuivi(uint8_t type, const LigneSuiviPluriannuel& l) {
    // Tete changes the kind of record behind the row. For a subject, the heads are levels and the
    // rows under them classes; for a teacher, the heads are subjects and the rows under them
    // levels.
    switch (type) {
    case kSuiviPluriMatiere: return l.Tete ? LibelleNiveau(l.Enregistrement) : NomClasseImpSuivi(l.Enregistrement);
    case kSuiviPluriProfesseur: return l.Tete ? NomMetaImpSuivi(l.Enregistrement) : LibelleNiveau(l.Enregistrement);
    default: return NomMetaImpSuivi(l.Enregistrement).substr(0, 30);
    }
}

// La seconde ligne d'une rangée, année par année : le professeur de l'année (classes et matières),
// le nombre de classes (professeurs) ; vide pour une tête de groupe et pour un niveau.
std::vector<std::string> SecondesImpSuivi(uint8_t type, bool niveau, const LigneSuiviPluriannuel& l, size_t annees,
                                          const ParametresHistorique& p) {
    // The result always has one entry per year, empty by default, so it lines up with the year
    // columns even when ParAnnee is shorter.
    std::vector<std::string> v(annees);
    if (l.Tete || (type == kSuiviPluriClasseOuNiveau && niveau)) return v;
    for (size_t j = 0; j < annees && j < l.ParAnnee.size(); ++j) {
        // The meaning depends on the type: a number of classes for a teacher, the number of a
        // teacher otherwise. 0 leaves the year empty in both cases.
        const uint32_t x = l.ParAnnee[j];
        if (type == kSuiviPluriProfesseur) {
            if (!p.NombreClasses || x == 0) continue;
            v[j] = x == 1 ? "1 " + TraduireCle("TvlClasse") : std::to_string(x) + " " + TraduireCle("TvlClasses");
        } else if (p.NomsProfesseurs && x != 0) {
            v[j] = FormaterNomPrenomProfesseur(x, false, false);
        }
    }
    return v;
}

} // namespace

// Runs the whole computation for one resource in the context c, then gathers what printing needs
// in a SuiviImp. The context can serve for several resources in a row, since each call initialises
// it again.
SuiviImp CalculerSuiviImp(ContexteSuiviPluriannuel& c, uint8_t type, const RessourceImpSuivi& ressource) {
    const ParametresHistorique p = AdministrationEcrans.ParametresAffichageHistorique();
    SuiviImp s;
    {
        // Declared before the two guards and thus destroyed after them: the screen's context comes
        // back once they have ended. The SuiviPluriannuel calls below take no context, so they
        // have to stay inside this block.
        const ContexteCourantImpSuivi courant(c);
        // les moyennes de l'année sont calculées dans le contexte de l'année, celui des écrans rendu après
        GardeContexteCalcul garde;
        GardeMoyennesEleves moyennes;
        // Comes before the settings of c, which describe the new subject.
        SuiviPluriannuelInitialiser();
        c.Type = type;
        c.Sujet = ressource.Numero;
        c.NiveauChoisi = type == kSuiviPluriClasseOuNiveau && ressource.Niveau;
        c.Reglages = ReglagesImpSuivi(p);
        // A resource numbered 0 goes through no computation but still gets its title below.
        if (c.Sujet != 0) {
            // The order matters: the years are collected and filtered before the rows are created,
            // and the averages come after the rows.
            SuiviPluriannuelCollecterAnnees();
            SuiviPluriannuelFiltrerRedoublements();
            SuiviPluriannuelCreerLignes();
            switch (type) {
            case kSuiviPluriEleve:
            case kSuiviPluriAncienEleve: SuiviPluriannuelCalculerEleve(); break;
            case kSuiviPluriClasseOuNiveau:
                if (c.NiveauChoisi) SuiviPluriannuelCalculerNiveau();
                else SuiviPluriannuelCalculerClasse();
                break;
            case kSuiviPluriProfesseur:
                SuiviPluriannuelCalculerProfesseur();
                SuiviPluriannuelCalculerRegroupements();
                break;
            case kSuiviPluriMatiere:
                SuiviPluriannuelCalculerMetaMatiere();
                SuiviPluriannuelCalculerRegroupements();
                break;
            default: break;
            }
            // Done before the general averages and before the classes are read below, so that
            // those lists are built on the years that remain.
            SuiviPluriannuelRetirerAnneeSansValeur();
            SuiviPluriannuelCalculerMoyennesGenerales(type);
        }
        if (EstEleveImpSuivi(type))
            for (uint32_t a : c.Annees) s.Classes.push_back(LireClasseEleveAnnee(a));
        for (const LigneSuiviPluriannuel* l : SuiviPluriannuelLignesEnOrdre(false)) {
            RangeeImpSuivi r;
            r.Libelle = LibelleRangeeImpSuivi(type, *l);
            r.Regroupement = l->Tete != 0;
            r.Moyennes = l->Moyennes;
            r.MoyennesClasse = l->MoyennesClasse;
            // Student tables show the class average as their second line, so they need no such
            // texts.
            if (!EstEleveImpSuivi(type)) r.Secondes = SecondesImpSuivi(type, c.NiveauChoisi, *l, c.Annees.size(), p);
            s.Rangees.push_back(std::move(r));
        }
    }
    // The block has ended here and the screen's context is current again; the rest is read
    // straight from c.
    s.Titre = TitreImpSuivi(type, ressource);
    s.Annees = c.Annees;
    s.Generales = c.MoyennesGenerales;
    s.GeneralesClasse = c.MoyennesGeneralesClasse;
    return s;
}

// ---- La fiche ----------------------------------------------------------------------------------

TFicheImpResultatSuiviAnTableau::TFicheImpResultatSuiviAnTableau(DemandeImpSuiviPluriannuel demande, QWidget* owner)
    : TForm(owner), Demande(std::move(demande)) {
    setObjectName("FicheImpResultatSuiviAnTableau");
    // No fixed line: the headers are ordinary lines of the plan, repeated by it on each page.
    QRVCLReport1.LignesFixes = 0;
    QRVCLImprimante1 = CreerPanneauImpression(this, QRVCLReport1, {.Ressources = true});
    RelierFicheImpression(this);
    // seuls les élèves refusent une liste vide ; les autres genres ouvrent la fiche, dont l'impression le dit
    if (Type() == kSuiviPluriEleve && Demande.Toutes.empty() && Demande.Choisies.empty())
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteImpSuivi = this;
}

TFicheImpResultatSuiviAnTableau::TFicheImpResultatSuiviAnTableau(QWidget* owner, uint8_t mode, std::function<DemandeImpSuiviPluriannuel()> lot)
    : TFicheImpResultatSuiviAnTableau(lot ? lot() : DemandeImpSuiviPluriannuel{}, owner) {
    // le lot a ses propres élèves : la fiche ne refuse rien à sa construction
    Erreur.clear();
    // Set by force, as the demand may be a default one when no callback is given.
    Demande.Type = kSuiviPluriEleve;
    // Kept so that ImprimerSuiviPluriannuel can ask for a fresh demand at each call. The delegated
    // constructor has already used the callback before this move.
    lot_ = std::move(lot);
    QRVCLImprimante1->DefinirModeImpression(mode);
    // The panel and the report both hold the mode, so the two have to be set together.
    QRVCLReport1.ModeImpression = mode;
    RessourceSelectionLot = true;
}

TFicheImpResultatSuiviAnTableau::~TFicheImpResultatSuiviAnTableau() {
    if (OuverteImpSuivi == this) OuverteImpSuivi = nullptr;
}

void TFicheImpResultatSuiviAnTableau::FormShow() {
    const GenreImpSuivi& g = GenreImpSuiviDe(Type());
    // le panneau intégré du lot n'a pas les boutons du bas
    OuvrirPanneauImpression(*this, *QRVCLImprimante1, 494, QRVCLReport1.ModeImpression == 1 ? 275 : 400, TraduireCle(g.Fenetre));
    ChargerPanneauImpression(*QRVCLImprimante1, g.Cle);
    TQRVCLImprimante& p = *QRVCLImprimante1;
    // Only current students enter here. Former students go with the other types and choose between
    // the selection and the whole list.
    if (EstEleveImpSuivi(Type()) && Type() == kSuiviPluriEleve) {
        // un élève : les élèves sélectionnés, ou tous ceux des classes choisies ; le « Tout » caché ne
        // reste pas coché par les options chargées, sinon l'impression prendrait une case invisible
        p.RadioTout->hide();
        p.RadioTout->setEnabled(false);
        if (p.RadioTout->isChecked()) p.CocherRessourceSelection(true);
        p.DefinirLibelleSelection(TraduireCle("TvlRepImpressionElevesSelectionnes"));
        p.DefinirLibelleExtraction(TraduireCle("TvlRepImpressionLesElevesDesClasseSelectionnees"));
        p.PlacerRessources(200, 205, 265);
        p.DefinirNombreSelection(int32_t(Demande.Choisies.size()), true);
        p.DefinirNombreExtraction(int32_t(Demande.Toutes.size()), true);
    } else {
        p.DefinirNombreSelection(int32_t(Demande.Choisies.size()), true);
        p.RadioExtraction->hide();
        p.RadioExtraction->setEnabled(false);
        // gardé par la disposition du panneau, qui replace les cases à chaque redimensionnement
        p.PlacerRessourceTout((p.RadioExtraction->x() + p.RadioTout->x()) / 2);
        // Extraction is hidden and shows no count. Ressources would give the whole list for it,
        // just as for Tout.
        p.DefinirNombreExtraction(0, false);
        p.DefinirNombreTout(int32_t(Demande.Toutes.size()), true);
    }
}

void TFicheImpResultatSuiviAnTableau::FormClose() { SauverPanneauImpression(*QRVCLImprimante1, GenreImpSuiviDe(Type()).Cle); }

void TFicheImpResultatSuiviAnTableau::QRVCLImprimante1InitialiserLesParametres() {
    EnteteSansPiedImpression(*QRVCLImprimante1, true,
                             TraduireCle("EcnResultatSuiviPluriAnnuel") + " " + TraduireCle(GenreImpSuiviDe(Type()).Titre));
}

void TFicheImpResultatSuiviAnTableau::QRVCLImprimante1ClickButton(uint32_t bouton) { RepondreBoutonImpression(*this, bouton); }

uint32_t TFicheImpResultatSuiviAnTableau::Colonnes() const {
    const TQRVCLReport& r = QRVCLReport1;
    // The factor 10 brings the page width to the unit of the column widths: a width of 210 with
    // margins of 10 gives 1900, hence 5 year columns.
    return ColonnesAnneesImpSuivi((r.PageWidth() - r.LeftMargin() - r.RightMargin()) * 10);
}

// A student set by the lot comes before the choice on the panel. Otherwise any choice but the
// selection gives the whole list, which is how Extraction yields the students of the chosen
// classes.
std::vector<RessourceImpSuivi> TFicheImpResultatSuiviAnTableau::Ressources() const {
    if (EleveLot) return {{EleveLot, false}};
    return RessourceCochee(*QRVCLImprimante1) == TRessourceImpression::Selection ? Demande.Choisies : Demande.Toutes;
}

// Entry point for a lot. A student number of 0 prints the resources chosen on the panel, any other
// prints that student alone. Button 3 closes the form, 1 asks for the preview, and the others
// print.
bool TFicheImpResultatSuiviAnTableau::ImprimerSuiviPluriannuel(uint32_t bouton, uint32_t eleve) {
    EleveLot = eleve;
    if (lot_) {
        // The demand is asked for again at each call, which replaces the type too, hence the line
        // that follows.
        Demande = lot_();
        Demande.Type = kSuiviPluriEleve;
    }
    const uint8_t mode = QRVCLReport1.ModeImpression;
    if (mode != 0) {
        // la fiche cachée n'a jamais été montrée : ses options, puis le choix du lot
        if (mode == 2) ChargerPanneauImpression(*QRVCLImprimante1, GenreImpSuiviDe(Type()).Cle);
        // Placed after the loading of the options, which could otherwise bring back another choice
        // than that of the lot.
        QRVCLImprimante1->CocherRessourceSelection(RessourceSelectionLot);
        QRVCLImprimante1->CocherRessourceExtraction(!RessourceSelectionLot);
    }
    if (bouton == 3) {
        Close();
        return false;
    }
    return Imprimer(bouton == 1);
}

bool TFicheImpResultatSuiviAnTableau::Imprimer(bool apercu) {
    // Emptied first, so that a refusal below does not leave the result of an earlier pass.
    DernierPassage = {};
    DernierPlan = {};
    const char* espace = "EcnImpCourriersEnvoyesEspaceImpressionInsuffisant";
    // sans ressource ni colonne d'année, le message d'une page trop petite, rien d'imprimé ; il est
    // demandé même en lot silencieux
    if (Ressources().empty() || Colonnes() == 0) {
        AfficherMessage(true, TraduireCle(espace), TraduireCle("TvlRepImpressionImpressionImpossible"), gmInformation, mbOK);
        return false;
    }
    // Fixed for the whole pass, so that every group head gets the same shade.
    couleurRegroupement_ = CouleurAlternanceLignes(true, Configuration.CouleurAlternance);
    PassageImpression p;
    p.TitreDocument = "Tavelin - " + TraduireCle("EcnResultatSuiviPluriAnnuel");
    if (EleveLot) {
        std::string nom;
        LireNomPrenomEleve(EleveLot, nom);
        p.TitreDocument += " - " + nom;
        p.SansPatience = true;
    }
    p.LignesFixes = 0;
    // l'en-tête de quatre lignes et un bloc de trois
    p.LignesParPageMin = 7;
    p.Remplir = [this](uint32_t parPage) { Remplir(parPage); };
    DernierPassage = LancerPassageImpression(*this, QRVCLReport1, apercu, lignes_, p);
    // The plan is kept for reading after the pass, and the working copy is emptied. Painting
    // relies on plan_, so this must not move above the pass.
    DernierPlan = plan_;
    plan_ = {};
    // le lot compte le document dont les pages ont été préparées
    return DernierPassage.Pages > 0;
}

// Builds the whole plan for a given number of lines per page. Each call starts from a new builder,
// so a second call replaces the plan instead of adding to it.
void TFicheImpResultatSuiviAnTableau::Remplir(uint32_t lignesParPage) {
    parPage_ = std::max(1u, lignesParPage);
    const ParametresHistorique p = AdministrationEcrans.ParametresAffichageHistorique();
    const uint32_t annees = HistoriquesCompterAnnees();
    // With no year in the history there is nothing to plot, and no column is kept for the graph.
    const bool graphe = !p.SansGraphes && annees > 0;
    ConstructionImpSuiviPluriannuel c(Type(), parPage_, Colonnes());
    ContexteSuiviPluriannuel contexte;
    for (const RessourceImpSuivi& r : Ressources()) {
        const SuiviImp s = CalculerSuiviImp(contexte, Type(), r);
        // une classe, une matière ou un professeur sans rangée est laissé ; un élève a sa page
        if (s.Rangees.empty() && !EstEleveImpSuivi(Type())) continue;
        // For a current student without any history, 0 gives one page with the labels and no year
        // column.
        const uint32_t d = Type() == kSuiviPluriEleve && annees == 0 ? 0 : uint32_t(s.Annees.size());
        c.AjouterRessource(s, d, graphe);
    }
    {
        // SuiviPluriannuelLiberer takes no argument, so the local context is made current for it;
        // otherwise the call would apply to the screen's.
        const ContexteCourantImpSuivi courant(contexte);
        SuiviPluriannuelLiberer();
    }
    plan_ = std::move(c.Plan);
    // Comes after the move into plan_, since c.Plan no longer holds the lines.
    lignes_.Verser(plan_.Lignes);
}

// Sets the columns of the page about to be drawn: labels, then as many years as the plan gives it,
// then the graph if the page carries it. The count can change from page to page, so the former
// columns are released first.
void TFicheImpResultatSuiviAnTableau::QRVCLReport1DefinirColonne(TQRVCLBande*& bande) {
    bande->LibererColonnes();
    const uint32_t page = QRVCLReport1.PageEnCours;
    // Builds the painter of a column, whose number is captured by value: 0 for the label, 1 and up
    // for the years, -1 for the graph.
    auto peintre = [this](int colonne) {
        return [this, colonne](TQRVCLBande& b, int32_t ligne, const TEtatLigne& etat, TCanvas& canvas, TRect&) {
            if (etat.LigneLue && lignes_.Existe()) Peindre(colonne, b, ligne, canvas);
        };
    };
    bande->AjouterColonne(0, 255, kLargeurLibelleImpSuivi, peintre(0));
    // la page 0 est la mesure : la première colonne suffit
    if (page == 0 || page > plan_.ColonnesParPage.size()) return;
    // Pages count from 1 and the plan's lists from 0.
    const uint32_t n = plan_.ColonnesParPage[page - 1];
    for (uint32_t j = 1; j <= n; ++j) bande->AjouterColonne(0, 255, kLargeurAnneeImpSuivi, peintre(int(j)));
    if (plan_.GraphesParPage[page - 1]) bande->AjouterColonne(0, 255, kLargeurAnneeImpSuivi, peintre(-1));
}

bool TFicheImpResultatSuiviAnTableau::QRVCLReport1Lire(uint32_t ligne) { return lignes_.Lire(ligne); }

// Draws one cell of the current line. A cell may reach down over the following lines, which the
// plan keeps blank for it. Student and other tables share some case labels, as the notes beside
// them tell, and eleve separates the two meanings.
void TFicheImpResultatSuiviAnTableau::Peindre(int colonne, TQRVCLBande& b, int32_t ligne, TCanvas& c) {
    const TLigneSuiviPluriannuel& l = lignes_.Courante();
    if (l.Genre == kImpSuiviVide) return;
    const bool eleve = EstEleveImpSuivi(Type());
    // Counted on the band and not taken from the plan, so it includes the label and graph columns.
    const int32_t colonnes = b.RecupereNombreColonnes();
    // la colonne du graphe est la dernière de la bande
    const int32_t indexBande = colonne >= 0 ? colonne + 1 : colonnes;
    auto region = [&b, ligne](int premiere, int derniere, int lignes) {
        TRect r{};
        b.CalculerPositionColonnes(r, premiere, derniere);
        b.CalculerPositionLignes(r, ligne, ligne + lignes - 1);
        return r;
    };
    const uint16_t milieu = DT_CENTER | DT_VCENTER | DT_SINGLELINE, gauche = DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                   droite = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    const uint32_t groupe = l.EstRegroupement ? couleurRegroupement_ : kBlancImpSuivi;
    // Read before any change of font, so that the title at + 1 and the second lines at - 2 both
    // start from the same size.
    const int32_t taille = c.Font.Size();
    PoliceCelluleImp police(c, taille);
    if (l.Genre == kImpSuiviTitre) {
        // The label column paints the title across the whole band; the others must leave it alone
        // or they would cover it.
        if (colonne != 0) return;
        PoliceCelluleImp grande(c, taille + 1);
        b.DessinerCellule(c, region(1, colonnes, 2), l.Libelle.Texte(), gauche, 0, kBlancImpSuivi, fsBold, clBlack, true);
        return;
    }
    if (colonne == 0) {
        switch (l.Genre) {
        case kImpSuiviAnnees:
            b.DessinerCellule(c, region(1, 1, eleve ? 1 : 2), l.Libelle.Texte(), milieu, kTousBordsImpSuivi, kArgentImpSuivi, fsBold, clBlack, true);
            return;
        case kImpSuiviClasses: // kImpSuiviRangee
            if (eleve) {
                b.DessinerCellule(c, region(1, 1, 1), l.Libelle.Texte(), milieu, kTousBordsImpSuivi, kArgentImpSuivi, fsBold, clBlack, true);
            } else {
                // The rows of a class or level have a silver label, while those of a teacher or
                // subject are white, or shaded for a group head.
                const uint32_t fond = Type() == kSuiviPluriClasseOuNiveau ? kArgentImpSuivi : groupe;
                b.DessinerCellule(c, region(1, 1, 3), l.Libelle.Texte(), gauche, kTousBordsImpSuivi, fond, fsBold, clBlack, true);
            }
            return;
        case kImpSuiviMatiere: // kImpSuiviSeconde
            if (eleve) b.DessinerCellule(c, region(1, 1, 2), l.Libelle.Texte(), gauche, kHautImpSuivi, kArgentImpSuivi, fsBold, clBlack, true);
            return;
        case kImpSuiviMatiereClasse: // kImpSuiviRangeeGenerale
            if (eleve) b.DessinerCellule(c, region(1, 1, 1), l.Libelle.Texte(), droite, kBasImpSuivi, kArgentImpSuivi, 0, clBlack, true);
            else b.DessinerCellule(c, region(1, 1, 3), l.Libelle.Texte(), gauche, kTousBordsImpSuivi, kRoseImpSuivi, fsBold, clBlack, true);
            return;
        case kImpSuiviGenerale:
            b.DessinerCellule(c, region(1, 1, 2), l.Libelle.Texte(), gauche, kHautImpSuivi, kRoseImpSuivi, fsBold, clBlack, true);
            return;
        case kImpSuiviGeneraleClasse:
            b.DessinerCellule(c, region(1, 1, 1), l.Libelle.Texte(), droite, kBasImpSuivi, kRoseImpSuivi, 0, clBlack, true);
            return;
        default: return;
        }
    }
    if (colonne < 0) {
        // The graph title covers the year line and the one below it, be it the classes or a blank.
        const bool deuxLignes = l.Genre == kImpSuiviAnnees;
        if (deuxLignes) {
            b.DessinerCellule(c, region(indexBande, indexBande, 2), TraduireCle("TvlAffBilanAnnuelGraphe"), milieu, kTousBordsImpSuivi, kArgentImpSuivi,
                              fsBold, clBlack, true);
            return;
        }
        const bool graphe = eleve ? (l.Genre == kImpSuiviMatiere || l.Genre == kImpSuiviGenerale)
                                  : (l.Genre == kImpSuiviRangee || l.Genre == kImpSuiviRangeeGenerale);
        // The graph is painted once per block, from its first line; the other lines fall inside
        // its cell.
        if (!graphe) return;
        const bool generale = l.Genre == (eleve ? kImpSuiviGenerale : kImpSuiviRangeeGenerale);
        const uint32_t fond = generale ? kRoseImpSuivi : (eleve || Type() == kSuiviPluriClasseOuNiveau ? kBlancImpSuivi : groupe);
        PeindreGraphe(b, ligne, c, fond);
        return;
    }
    const size_t j = size_t(colonne - 1);
    // The text arrays hold kAnneesImpSuivi entries, and a column beyond them is not drawn.
    if (j >= l.NombreTextes && l.Genre != kImpSuiviSeconde) {
        // une colonne d'année sans texte garde son cadre
        if (j >= kAnneesImpSuivi) return;
    }
    const std::string t = j < kAnneesImpSuivi ? l.Textes[j].Texte() : std::string();
    const uint32_t anneeCourante = SuiviPluriannuelAnneeCourante();
    // A line without a year in this column, such as a line of averages, gets white here.
    const uint32_t couleurAnnee = j < kAnneesImpSuivi && l.AnneesTextes[j] ? CouleurAnneeSuivi(l.AnneesTextes[j], anneeCourante) : kBlancImpSuivi;
    switch (l.Genre) {
    case kImpSuiviAnnees:
        b.DessinerCellule(c, region(indexBande, indexBande, eleve ? 1 : 2), t, milieu, kTousBordsImpSuivi, couleurAnnee, fsBold, clBlack, true);
        return;
    case kImpSuiviClasses: // kImpSuiviRangee
        if (eleve) {
            b.DessinerCellule(c, region(indexBande, indexBande, 1), t, milieu, kTousBordsImpSuivi, couleurAnnee, fsBold, clBlack, true);
        } else {
            // sur les trois lignes du bloc ; la seconde ligne peint la troisième par-dessus
            const uint32_t fond = Type() == kSuiviPluriClasseOuNiveau ? kBlancImpSuivi : groupe;
            b.DessinerCellule(c, region(indexBande, indexBande, 3), t, milieu, kHautImpSuivi, fond, fsBold, clBlack, true);
        }
        return;
    case kImpSuiviMatiere: // kImpSuiviSeconde
        if (eleve) {
            b.DessinerCellule(c, region(indexBande, indexBande, 2), t, milieu, kHautImpSuivi, kBlancImpSuivi, fsBold, clBlack, true);
        } else {
            // Painted over the lowest of the three lines that the first line of the block has
            // already filled, so the lines must be drawn from top to bottom.
            PoliceCelluleImp petite(c, taille - 2);
            const uint32_t fond = Type() == kSuiviPluriClasseOuNiveau ? kBlancImpSuivi : groupe;
            b.DessinerCellule(c, region(indexBande, indexBande, 1), t, milieu, kBasImpSuivi, fond, 0, clBlack, true);
        }
        return;
    case kImpSuiviMatiereClasse: // kImpSuiviRangeeGenerale
        if (eleve) b.DessinerCellule(c, region(indexBande, indexBande, 1), t, milieu, kBasImpSuivi, kBlancImpSuivi, 0, clBlack, true);
        else b.DessinerCellule(c, region(indexBande, indexBande, 3), t, milieu, kTousBordsImpSuivi, kRoseImpSuivi, fsBold, clBlack, true);
        return;
    case kImpSuiviGenerale:
        b.DessinerCellule(c, region(indexBande, indexBande, 2), t, milieu, kHautImpSuivi, kRoseImpSuivi, fsBold, clBlack, true);
        return;
    case kImpSuiviGeneraleClasse:
        b.DessinerCellule(c, region(indexBande, indexBande, 1), t, milieu, kBasImpSuivi, kRoseImpSuivi, 0, clBlack, true);
        return;
    default: return;
    }
}

// Les barres des moyennes de toutes les années, centrées, à la couleur de chaque année ; un trait à 10.
void TFicheImpResultatSuiviAnTableau::PeindreGraphe(TQRVCLBande& b, int32_t ligne, TCanvas& c, uint32_t fond) {
    const TLigneSuiviPluriannuel& l = lignes_.Courante();
    // The graph is the last column of the band, as in DefinirColonne.
    const int32_t colonne = b.RecupereNombreColonnes();
    TRect dehors{};
    b.CalculerPositionColonnes(dehors, colonne, colonne);
    // Covers the three lines of the block, the current one included.
    b.CalculerPositionLignes(dehors, ligne, ligne + 2);
    b.RemplirFondCellule(c, dehors, TColor(fond), true);
    TRect dedans = dehors;
    dedans.Top += 5;
    dedans.Bottom -= 5;
    b.RemplirFondCellule(c, dedans, TColor(fond), true);
    const int32_t w = dehors.Width();
    // Height of one point, in whole units. A cell 109 high gives 5, so a mark of 20 rises by 100
    // and stays inside the cell. A very low cell gives 0 rather than a negative height.
    const int32_t u = std::max(0, (dehors.Height() - 9) / 20);
    // The width depends on all the years of the history, not on those of this line, so bars are
    // equally wide from one resource to another. The + 1 also avoids a division by zero.
    const int32_t barre = (w / int32_t(HistoriquesCompterAnnees() + 1)) / 2;
    const int32_t n = l.NombreGraphe;
    // Centres the group: with a cell of 250 and 9 years in the history, a bar is 12 wide, and 4
    // bars start 101 from the left.
    int32_t x = dedans.Left + w / 2 - (n * barre) / 2;
    const uint32_t anneeCourante = SuiviPluriannuelAnneeCourante();
    // x moves on in the loop header, so a year skipped for lack of a value leaves a gap and the
    // other bars keep their place.
    for (int32_t k = 0; k < n; ++k, x += barre) {
        const double v = ValeurGrapheImpSuivi(l.NotesGraphe[size_t(k)].Texte());
        if (v <= -1) continue;
        const double entier = std::trunc(v);
        // Whole points and the fraction are scaled apart, so only the fraction is rounded: 12.5
        // with u at 5 gives 60 + 3, that is 63. A whole mark of 10 thus ends exactly on the line
        // drawn below.
        TRect r{x, dedans.Bottom - int32_t(std::lround((v - entier) * u)) - int32_t(entier) * u, x + barre, dedans.Bottom};
        b.RemplirFondCellule(c, r, TColor(CouleurAnneeSuivi(l.AnneesGraphe[size_t(k)], anneeCourante)), true);
        TQRVCLBande::TracerBordsCellule(c, r, kTousBordsImpSuivi, clBlack);
    }
    // Drawn after the bars, so that it stays visible across them.
    const int32_t dix = dedans.Bottom - 10 * u;
    c.Pen.Color = clBlack;
    c.Pen.Width = 1;
    c.MoveTo(dehors.Left + w / 10, dix);
    c.LineTo(dehors.Right - w / 10, dix);
    // The frame comes last, on top of the fills and the line.
    TQRVCLBande::TracerBordsCellule(c, dehors, kTousBordsImpSuivi, clBlack);
}

// ---- La commande -------------------------------------------------------------------------------

bool LancerImpResultatSuiviAnTableau(bool requeteSeule) {
    // The permission is tested first, before the demand is read.
    if (!AdministrationEcrans.AutoriseImpressions()) return false;
    DemandeImpSuiviPluriannuel d = LireDemandeImpSuiviPluriannuel();
    // Refuses a screen that is not shown and any type past the last one known, which
    // GenreImpSuiviDe would otherwise treat as the first.
    if (!d.Affiche || d.Type > kSuiviPluriAncienEleve) return false;
    // The caller only asks whether the command applies, so no form is opened.
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpResultatSuiviAnTableau>(std::move(d));
}

void InitialiserImpResultatSuiviAnTableau() {
    // la page du suivi n'est pas une page de l'aiguillage : l'impression répond elle-même tant que
    // l'écran du suivi se dit montré
    RegistreCoquille().AjouterRepondeurImpression("ImpResultatSuiviAnTableau", LancerImpResultatSuiviAnTableau);
}

void FinaliserImpResultatSuiviAnTableau() {
    // Nothing to do if no form is open; otherwise the destructor takes care of the pointer.
    if (OuverteImpSuivi) OuverteImpSuivi->Close();
}

} // namespace tvl
