/*
 * Shows one teacher's absences for one week: a week grid coloured by absence reason, a list of
 * absences in which consecutive ones fold into a chain, and the pupils of the course clicked in
 * the grid. A single static state holds the request (week, teacher, course) and the rows read for
 * it; the cell drawers and the query functions at the end answer from it. A refresh settles the
 * week, then the teacher, rereads the absences, and then updates lists and grid. A click in the
 * grid changes just the course and its pupils. InitialiserGrilleAbsenceProf registers the mode
 * through which the screen is shown, refreshed and withdrawn.
 */
#include "schoollife/absence/EcnAffGrilleAbsenceProf.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/EcranAncre.h"
#include "controls/MarquesGrille.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDessin.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/ListeProfesseurs.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "tables/NumerosTables.h"
#include "tables/ShortString.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/temps/DureesPlaces.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"

namespace tvl {

using namespace vcl;

namespace {

// ---------------------------------------------------------------- the absence rows

// The teachers' and the pupils' name indexes, whose positions order the rows.
constexpr uint32_t kIndexNomProfesseurAbsProf = 2;
constexpr uint32_t kIndexNomEleveAbsProf = 2;
// Grey given to a place whose reason is 0 or can't be found, which includes a place with no
// absence; a drawer that must tell these apart has to test MotifPlace first.
constexpr uint32_t kCouleurSansMotifAbsProf = 0x00949494;

// The display order: shown rows first, then by teacher, first place and group, a summary before
// its members; the reason last, since two absences of one teacher may start at the same place,
// never with one reason.
auto CleAffichageAbsProf(const LigneAbsenceGrilleProf& l) {
    // Tuples compare field by field and false sorts before true, so the flags are negated to bring
    // shown rows and summaries to the front.
    return std::make_tuple(!l.Affichee, l.RangProfesseur, l.PremierePlace, l.Groupe, !l.Resume, l.Remplacant, l.Motif);
}

// Has to run after any change to Affichee: the lists take positions 1 to NombreAffichees as the
// shown rows, which holds just as long as the shown rows stand first.
void TrierLignesAbsProf(std::vector<LigneAbsenceGrilleProf>& v) {
    std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return CleAffichageAbsProf(a) < CleAffichageAbsProf(b); });
}

// A row whose display key another row already has is left out, as the display order holds each
// key once; its rank 0.
uint32_t AjouterLigneAbsProf(std::vector<LigneAbsenceGrilleProf>& v, LigneAbsenceGrilleProf l) {
    // The key is compared as it stands at the time of the call, so a Groupe meant to set the row
    // apart must be filled in before. Two absences of one teacher that both start at place 40 with
    // reason 3 give one row; the second call returns 0.
    const auto cle = CleAffichageAbsProf(l);
    if (std::any_of(v.begin(), v.end(), [&](const auto& x) { return CleAffichageAbsProf(x) == cle; })) return 0;
    // The number is the row's rank of arrival, counted from 1. It stays with the row when sorting
    // moves it, so Groupe can refer to it, whereas a position can't serve for that.
    l.Numero = uint32_t(v.size()) + 1;
    v.push_back(std::move(l));
    return v.back().Numero;
}

// Finds a row by its lasting number, not by its position. The pointer leads into the vector, so it
// holds only until the next added row or sort. Number 0, the mark of a row that was left out,
// gives null even though rows may carry 0 elsewhere.
LigneAbsenceGrilleProf* LigneDeNumeroAbsProf(std::vector<LigneAbsenceGrilleProf>& v, uint32_t numero) {
    const auto i = std::find_if(v.begin(), v.end(), [&](const auto& l) { return numero != 0 && l.Numero == numero; });
    return i == v.end() ? nullptr : &*i;
}

// Derives the period text and the number of course places from the row's first and last place, so
// both must be set before the call, and the call repeated when either changes, as for a chain's
// summary. No teacher or a reversed span counts 0 places, which the list shows as an empty
// duration.
void CompleterLigneAbsProf(LigneAbsenceGrilleProf& l, uint32_t professeur) {
    // the period's text as the rows always held it, cut to a short string
    ShortString<100> periode;
    periode.Affecter(AbsenceProfesseurLibellePeriode(l.PremierePlace, l.DernierePlace, true));
    l.Periode = periode.Texte();
    l.PlacesCours = professeur == 0 || l.DernierePlace < l.PremierePlace
                        ? 0
                        : CompterPlacesOuvreesProfesseur(professeur, uint32_t(std::max(l.PremierePlace, 0)),
                                                         uint32_t(std::max(l.DernierePlace, 0)));
}

} // namespace

// Gives the lists their row count; a change to Affichee must be followed by a new count for the
// list control.
uint32_t AbsencesGrilleProf::NombreAffichees() const {
    return uint32_t(std::count_if(Lignes.begin(), Lignes.end(), [](const auto& l) { return l.Affichee; }));
}

// Takes a position in display order, from 1. Position 0 and positions past the end give null,
// which lets drawers pass header rows through without a test of their own.
const LigneAbsenceGrilleProf* AbsencesGrilleProf::Ligne(uint32_t n) const {
    return n >= 1 && n <= Lignes.size() ? &Lignes[n - 1] : nullptr;
}

// Opens or closes the chain whose summary stands at position n. Returns false, with nothing
// changed, for a missing row, a plain absence, or the summary of a single absence, whose number no
// other row bears as Groupe. On true the order and the shown count have changed, so the caller
// must renew the list's row count.
bool AbsencesGrilleProf::Basculer(uint32_t n) {
    const LigneAbsenceGrilleProf* resume = Ligne(n);
    if (!resume || !resume->Resume) return false;
    // Kept by number because the rows are sorted again below, after which position n may hold
    // another row.
    const uint32_t numero = resume->Numero;
    std::vector<LigneAbsenceGrilleProf*> membres;
    for (LigneAbsenceGrilleProf& l : Lignes)
        if (l.Groupe == numero && l.Numero != numero) membres.push_back(&l);
    if (membres.empty()) return false;
    // The first member decides for the whole chain, so the members end up in one state even if
    // they differed before.
    const bool affichees = !membres.front()->Affichee;
    for (LigneAbsenceGrilleProf* m : membres) m->Affichee = affichees;
    // Deplie picks the arrow drawn on the summary, so it follows the members' state. The row is
    // looked up before the sort, while the pointers taken above still lead to the right rows.
    LigneDeNumeroAbsProf(Lignes, numero)->Deplie = affichees;
    TrierLignesAbsProf(Lignes);
    return true;
}

// The grid numbers places by its open days, while MotifsPlaces is indexed from the first place of
// the calendar week, hence the conversion. A place outside the table gives 0, the same answer as a
// place with no absence.
uint32_t AbsencesGrilleProf::MotifPlace(int32_t placeSemaine) const {
    const int32_t p = ConvertirPlaceOuvreeEnPlaceCalendaire(placeSemaine);
    return p >= 0 && size_t(p) < MotifsPlaces.size() ? MotifsPlaces[size_t(p)] : 0;
}

uint32_t AbsencesGrilleProf::CouleurPlace(int32_t placeSemaine) const {
    const auto m = ApercuMotifAbsenceProfesseurDe(MotifPlace(placeSemaine));
    return m ? m->Couleur : kCouleurSansMotifAbsProf;
}

// Reads the teacher's absences that touch the requested week. It fills two things at once: a
// reason for each place of the week, for the grid, and the list rows, sorted for display. The rows
// keep the whole span of an absence, even the part outside the week.
AbsencesGrilleProf LireAbsencesGrilleProf(const DemandeGrilleAbsenceProf& demande) {
    AbsencesGrilleProf g;
    // Sized before the week is checked, so a refused week still returns a full table of zeros.
    // Weeks outside 1 to 53 stop here with no rows.
    g.MotifsPlaces.assign(size_t(std::max(0, PlacesParSemaineGrille())), 0u);
    const int32_t semaine = demande.Semaine;
    if (semaine < 1 || semaine > 53) return g;
    const uint32_t professeur = demande.Professeur;
    // Places are numbered through the year from 0, so with 70 places a week, week 3 starts at (3 -
    // 1) * 70 = 140.
    const int64_t debut = int64_t(semaine - 1) * PlacesParSemaineGrille();
    // The shown span ends with the last place of the week's last open day.
    const int64_t fin = int64_t(ConvertirPlaceSemaineEnPlace(std::max(1, NombreJoursOuvres()) * PlacesParJourGrille() - 1, semaine));
    const uint32_t rang = PositionDansIndex(UniteProfesseurs(), professeur, kIndexNomProfesseurAbsProf);
    std::vector<LigneAbsenceGrilleProf> absences;
    // The record numbers are gathered first and the records read afterwards, so reading doesn't
    // take place inside the walk.
    const std::vector<uint32_t> numeros = NumerosDuParcours(
        UniteAbsencesProfesseurs(), [&](auto rappel, void* d) { return ProfesseurParcourirAbsences(professeur, rappel, d); });
    for (uint32_t numero : numeros) {
        const std::optional<AbsenceProfesseur> a = LireEnregistrement<AbsenceProfesseur>(numero);
        // Leaves out unreadable records, reversed spans and absences that end before the week or
        // start after its last open day. An absence that merely overlaps the week is kept.
        if (!a || a->DernierePlace < a->PremierePlace || a->DernierePlace < debut || a->PremierePlace > fin) continue;
        // A reason that can't be found becomes 0: the absence still gets its row, but its places
        // stay uncoloured in the grid.
        const uint32_t motif = ApercuMotifAbsenceProfesseurDe(a->Motif) ? a->Motif : 0;
        // Cuts the absence to the shown span and stores it relative to the week's start. With the
        // week starting at 140, an absence from 130 to 150 fills entries 0 to 10. Where absences
        // overlap, the one read last decides the reason.
        for (int64_t p = std::max<int64_t>(a->PremierePlace, debut); p <= std::min<int64_t>(a->DernierePlace, fin); ++p)
            if (size_t(p - debut) < g.MotifsPlaces.size()) g.MotifsPlaces[size_t(p - debut)] = motif;
        LigneAbsenceGrilleProf l;
        l.RangProfesseur = rang;
        l.Motif = motif;
        l.PremierePlace = a->PremierePlace;
        l.DernierePlace = a->DernierePlace;
        CompleterLigneAbsProf(l, professeur);
        absences.push_back(std::move(l));
    }

    // The absences in first-place order; a run of absences each starting right after the previous
    // one ends makes a chain under one summary, any other absence a summary of its own.
    std::stable_sort(absences.begin(), absences.end(), [](const auto& a, const auto& b) { return a.PremierePlace < b.PremierePlace; });
    // Runs parallel to absences: rangs[k] is the row number of absences[k], or 0 if its row was
    // left out. The copies in absences don't receive that number, so the grouping below depends on
    // this list.
    std::vector<uint32_t> rangs;
    for (const LigneAbsenceGrilleProf& l : absences) rangs.push_back(AjouterLigneAbsProf(g.Lignes, l));
    // With absences 10-13, 14-20 and 25-30 as rows 1, 2 and 3, the first two chain since 13 + 1 =
    // 14, and 20 + 1 is not 25. The chain gets summary row 4 covering 10-20, and rows 1 and 2 take
    // Groupe 4. The last absence gets summary row 5 with Groupe 3.
    for (size_t i = 0; i < absences.size();) {
        size_t j = i;
        while (j + 1 < absences.size() && int64_t(absences[j].DernierePlace) + 1 == absences[j + 1].PremierePlace) ++j;
        // The summary starts as a copy of its first absence, so a chain shows that absence's
        // reason even when later members have others.
        LigneAbsenceGrilleProf resume = absences[i];
        resume.Affichee = true;
        resume.Resume = true;
        if (j > i) {
            resume.Chaine = true;
            // The end moves to the last member's, so the period text and course places must be
            // worked out again for the whole chain.
            resume.DernierePlace = absences[j].DernierePlace;
            CompleterLigneAbsProf(resume, professeur);
            // A chain's summary learns its own number on being added, so its Groupe is set
            // afterwards. The row is found again by number because adding may move the vector's
            // contents.
            const uint32_t n = AjouterLigneAbsProf(g.Lignes, resume);
            if (LigneAbsenceGrilleProf* l = LigneDeNumeroAbsProf(g.Lignes, n)) l->Groupe = n;
            for (size_t k = i; k <= j; ++k)
                if (LigneAbsenceGrilleProf* l = LigneDeNumeroAbsProf(g.Lignes, rangs[k])) l->Groupe = n;
        } else {
            // A single absence's summary points to the absence's row, but that row doesn't point
            // back. Basculer thus finds no members and leaves it alone.
            resume.Groupe = rangs[i];
            AjouterLigneAbsProf(g.Lignes, resume);
        }
        i = j + 1;
    }
    TrierLignesAbsProf(g.Lignes);
    return g;
}

// ---------------------------------------------------------------- the course's pupils

namespace {

// Date of the week's first place; a week below 1 is read as week 1.
double PremierJourSemaineAbsProf(int32_t semaine) { return ConvertirPlaceEnDate(uint32_t(std::max(0, semaine - 1) * PlacesParSemaineGrille())); }

// The memberships a walk of the class's (group's) pupils reaches, as rows with the pupil's position
// in name order.
template <class Relation, class Parcours>
void AjouterMembresAbsProf(const TUniteTable& relations, Parcours&& parcourir,
                           std::vector<std::pair<uint32_t, LigneEleveGrilleAbsenceProf>>& membres) {
    // The name position is put in front of each row so that the caller can sort by name and spot a
    // pupil met twice. A relation that can't be read is passed over.
    for (uint32_t numero : NumerosDuParcours(relations, parcourir))
        if (const std::optional<Relation> r = LireEnregistrement<Relation>(numero))
            membres.push_back({PositionDansIndex(UniteEleves(), r->Eleve, kIndexNomEleveAbsProf), {r->Eleve, r->DateDebut, r->DateFin}});
}

} // namespace

// Lists the pupils who belong to the course's class or group during the requested week. No course,
// an unreadable one, a missing pupils table or a missing class or group gives an empty result with
// an empty title.
ElevesGrilleAbsenceProf LireElevesGrilleAbsenceProf(const DemandeGrilleAbsenceProf& demande) {
    ElevesGrilleAbsenceProf e;
    const std::optional<Cours> k = demande.Cours ? LireEnregistrement<Cours>(demande.Cours) : std::nullopt;
    if (!k || !UniteEleves().Table()) return e;
    // Adding 6 to the first day reaches the seventh, so the walks get the whole week, both ends
    // given.
    const double debut = PremierJourSemaineAbsProf(demande.Semaine), fin = debut + 6;
    // a class's course lists the class, any other its group
    const bool classe = k->Classe != 0;
    const uint32_t numero = classe ? k->Classe : k->Groupe;
    std::vector<std::pair<uint32_t, LigneEleveGrilleAbsenceProf>> membres;
    // The walks below take no class or group number, so they have to run inside this call, which
    // is given the record they work from.
    const bool trouve = SurEnregistrement(classe ? UniteClasses() : UniteGroupes(), numero, [&] {
        if (classe)
            AjouterMembresAbsProf<RelationClasseEleve>(
                UniteRelationsClasseEleve(), [&](auto rappel, void* d) { return ClasseParcourirEleves(rappel, d, true, debut, fin); },
                membres);
        else
            AjouterMembresAbsProf<RelationGroupeEleve>(
                UniteRelationsGroupeEleve(), [&](auto rappel, void* d) { return GroupeParcourirEleves(rappel, d, true, debut, fin); },
                membres);
    });
    if (!trouve) return e;
    // a pupil met twice keeps his first membership
    std::stable_sort(membres.begin(), membres.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // std::unique drops only neighbours, so it needs the sort above; that sort being stable, the
    // membership met first in the walk is the one that stays.
    membres.erase(std::unique(membres.begin(), membres.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                  membres.end());
    for (const auto& m : membres) e.Lignes.push_back(m.second);
    std::string nom;
    if (classe) LireNomClasse(numero, nom);
    else GroupeDonnerNomDe(numero, nom);
    // Reads as the word for class or group, the name, then the number of pupils in brackets,
    // counted after duplicates are gone.
    e.Titre = TraduireCle(classe ? "EcnAffGrilleAbsenceProfClasse" : "EcnAffGrilleAbsenceProfGroupe") + " " + nom + " (" +
              std::to_string(e.Lignes.size()) + " " + TraduireCle("EcnAffGrilleAbsenceProfEleves") + ")";
    return e;
}

// Gives an empty text for no leaving date and for one at or past the 364th day after the year's
// first date, when the pupil simply stays to the end. If the year starts at day 45000, a leaving
// date of 45363.9 is shown while 45364 is left blank.
std::string TexteSortieGrilleAbsenceProf(double sortie) {
    if (sortie <= 0 || std::floor(sortie) >= std::floor(PremiereDateAnneeRelations()) + 364) return {};
    return DateEnTexteCourt(sortie);
}

// ---------------------------------------------------------------- the screen

namespace {

// Shared by the form, the screen's hooks and the query functions. It outlives the form, so the
// week and the rest of the request survive the form's destruction; the hooks clear what must not
// carry over. Affiche is set when the form is placed and cleared when it is given back, and
// Disposer does nothing without it.
struct EtatGrilleAbsenceProf {
    DemandeGrilleAbsenceProf Demande;
    AbsencesGrilleProf Absences;
    ElevesGrilleAbsenceProf Eleves;
    bool Affiche = false;
};
EtatGrilleAbsenceProf etatAbsProf;

// A TColor holds blue in its high colour byte and red in its low one: 0x00FF6699 is red 0x99,
// green 0x66, blue 0xFF.
constexpr TColor kCouleurTitreAbsProf = 0x00FF6699;
constexpr TColor kCouleurResumeAbsProf = 0x00BBBF80;
constexpr TColor kCouleurLigneAbsProf = 0x00E1E1E1;
constexpr uint32_t kFormatAbsProf = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;
constexpr uint32_t kFormatTitreAbsProf = DT_CENTER | DT_WORDBREAK | DT_NOPREFIX | DT_VCENTER;

// The arrows of a chain summary, drawn here since the program carries no picture files.
QImage DessinerFlecheAbsProf(bool haut) {
    QImage img(11, 11, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    QPolygon t;
    // The y axis runs downwards, so the upward arrow has its tip at y 2 and its base at y 8.
    if (haut) t << QPoint(1, 8) << QPoint(9, 8) << QPoint(5, 2);
    else t << QPoint(1, 2) << QPoint(9, 2) << QPoint(5, 8);
    p.drawPolygon(t);
    return img;
}

// A single selected teacher wins; with none or several selected, the current record of the
// teachers' table is used instead.
uint32_t ProfesseurAbsProf() {
    const TSelectionRessource& s = SelectionRessources[kVueRessourceProfesseurs];
    if (s.Nombre() == 1) return s.Premier();
    return NumeroCourant(UniteProfesseurs());
}

// Turns a control row into a position from 1. With one fixed row, row 1 gives 1 and the header,
// row 0, gives 0, which the callers treat as no row.
int LigneDeLaListeAbsProf(const TVyxCustomList* l, int row) { return row - l->FixedRows() + 1; }

void DessinerTitreAbsProf(TVyxCustomList* l, TRect& r, const std::string& titre) {
    TCanvas& c = l->Canvas();
    c.Brush.Color = l->FixedColor();
    c.FillRect(r);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    DessinerTexteCellule(c, r, 2, 1, titre, kFormatTitreAbsProf);
}

// Gives the text of a column by its number, which follows the order of the table in
// DeclarerColonnes; moving a column there means moving its case here. An unknown reason is shown
// under the administrative kind with an empty label. Column 6 has no case, so its cells stay
// empty.
std::string TexteAbsProf(int colonne, const LigneAbsenceGrilleProf& l) {
    switch (colonne) {
    case 1: {
        const auto m = ApercuMotifAbsenceProfesseurDe(l.Motif);
        return LibelleGenreMotifAbsence(m ? m->Genre : kGenreMotifAdministratif);
    }
    case 2: {
        const auto m = ApercuMotifAbsenceProfesseurDe(l.Motif);
        return m ? m->Libelle : std::string();
    }
    case 3: return l.Periode;
    case 4: {
        std::string t;
        if (l.PlacesCours) FormaterDureeDePlaces(int32_t(l.PlacesCours), t);
        return t;
    }
    case 5:
        // the rows built here hold no replacing teacher: only a chain's mark
        if (l.Remplacant < 0) return TraduireCle("EcnAffGrilleAbsenceProfPremanance");
        return l.Resume && l.Chaine && l.Remplacant == 0 ? "+++" : std::string();
    default: return {};
    }
}

void DessinerCelluleAbsProf(int colonne, TVyxCustomList* liste, int row, TRect& r, TListVyxDrawState etat) {
    TCanvas& c = liste->Canvas();
    // Clamped before the cast, since a negative row would turn into a huge unsigned position.
    const LigneAbsenceGrilleProf* l = etatAbsProf.Absences.Ligne(uint32_t(std::max(0, LigneDeLaListeAbsProf(liste, row))));
    if (!l) return;
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? clHighlight : (l->Resume ? kCouleurResumeAbsProf : kCouleurLigneAbsProf);
    c.FillRect(r);
    c.Font.SetStyle(l->Resume ? fsBold : 0);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    TRect texte = r;
    // Chaine is set on chain summaries alone, so their members and single absences get no arrow.
    // With the 11-pixel arrow drawn here, the text starts 1 + 11 + 4 = 16 pixels from the cell's
    // left edge.
    if (colonne == 1 && l->Chaine) {
        const QImage fleche = LoadResource(l->Deplie ? "FLECHEHAUT" : "FLECHEBAS", TResourceType::Bitmap);
        c.Draw(r.Left + 1, r.Top + 5, fleche);
        texte.Left = r.Left + 1 + fleche.width() + 4;
        DessinerTexteCellule(c, texte, 0, 0, TexteAbsProf(colonne, *l), kFormatAbsProf);
        return;
    }
    DessinerTexteCellule(c, texte, 2, 0, TexteAbsProf(colonne, *l), kFormatAbsProf);
}

void DessinerEleveAbsProf(int colonne, TVyxCustomList* liste, int row, TRect& r, TListVyxDrawState etat) {
    TCanvas& c = liste->Canvas();
    const bool choisie = etat & gdSelected;
    c.Brush.Color = choisie ? clHighlight : clWhite;
    // Painted before the row is checked, so a row without a pupil still gets a clean background.
    c.FillRect(r);
    c.Font.SetStyle(0);
    c.Font.SetColor(choisie ? clHighlightText : clBlack);
    const int n = LigneDeLaListeAbsProf(liste, row);
    if (n < 1 || size_t(n) > etatAbsProf.Eleves.Lignes.size()) return;
    const LigneEleveGrilleAbsenceProf& l = etatAbsProf.Eleves.Lignes[size_t(n - 1)];
    std::string texte;
    if (colonne == 1) LireNomPrenomEleve(l.Eleve, texte);
    else if (colonne == 2) texte = l.Entree > 0 ? DateEnTexteCourt(l.Entree) : std::string();
    else texte = TexteSortieGrilleAbsenceProf(l.Sortie);
    DessinerTexteCellule(c, r, 2, 0, texte, colonne == 1 ? kFormatAbsProf : (kFormatAbsProf & ~DT_LEFT) | DT_CENTER);
}

// The cells: hatched where nothing can happen, else the absence's reason colour; the afternoon
// starts under a blue line.
void DessinerCelluleGrilleAbsProf(TGrilleZoom& g, TCanvas& c, const TRect& r, int32_t colonne, int32_t ligne) {
    // The zoomed grid paints the cell first; hatching or a reason colour then covers it, and a
    // place with no reason keeps what the grid drew.
    g.DessinerCelluleZoom(c, r, colonne, ligne);
    const int32_t placeSemaine = ligne + colonne * PlacesParJourGrille();
    const uint32_t place = ConvertirPlaceSemaineEnPlace(placeSemaine, etatAbsProf.Demande.Semaine);
    // Tested before the reason, so an absence that runs across a holiday or a closed half-day
    // leaves those cells hatched. Days before the calendar's first day, which the first week may
    // contain, are hatched too.
    if (EstDemiJourneeNonOuvree(placeSemaine) || !EstPlaceOuvree(place) || ConvertirPlaceEnDate(place) < LireCalendrier().PremierJour) {
        HachurerRectangle(c, r, 4, clBlack, clWhite);
    } else if (const uint32_t motif = etatAbsProf.Absences.MotifPlace(placeSemaine); motif != 0) {
        // The style is set along with the colour because FillRect paints with whatever style the
        // brush last had.
        c.Brush.Style = TBrushStyle::bsSolid;
        c.Brush.Color = etatAbsProf.Absences.CouleurPlace(placeSemaine);
        c.FillRect(r);
    }
    if (ligne == PremierePlaceApresMidiGrille()) DessinerLigneMidi(c, r, r.Top + 1);
}

// Declared ahead because the static screen below is built by a function defined after it. The
// hooks are merely stored at that moment and run later, once the statics exist.
TEcranAncre<TFicheGrilleAbsenceProf> ConstruireEcranAbsProf();
TEcranAncre<TFicheGrilleAbsenceProf> ecranAbsProf = ConstruireEcranAbsProf();

TFicheGrilleAbsenceProf* FicheAbsProf() { return ecranAbsProf.FicheAffichee(); }

TEcranAncre<TFicheGrilleAbsenceProf> ConstruireEcranAbsProf() {
    using F = TFicheGrilleAbsenceProf;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelFond};
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        // The mode has to be set before SurAfficher runs, as the refresh made there returns at
        // once under any other mode.
        DefinirModeCourantAbsences(kModeGrilleAbsenceProf);
        etatAbsProf.Affiche = true;
        SelectionnerSemaines(AffichagePeriodes, VieScolaire.Semaines);
        f.PanelFond->SetAlign(TAlign::alClient);
        etatAbsProf.Absences = {};
        // The columns come before the rows, and before Disposer, which measures the pupil list's
        // width from them.
        f.DeclarerColonnes();
        f.RemplirListeEleves();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) {
        SelectionnerVueRessource(kVueRessourceProfesseurs, f.PanelListeProfesseurs, 0);
        f.PanelFond->Show();
        if (QWidget* boutons = PanneauBoutonsAbsences()) {
            // The button panel is shared with the other absence modes and only borrowed. Qt hides
            // a widget when its parent changes, hence the show below; and as a child of PanelTitre
            // it would be destroyed with the form, so SurRendre has to hand it back.
            boutons->setParent(f.PanelTitre);
            boutons->move(std::max(0, f.PanelTitre->Width() - boutons->width() - 2), 0);
            boutons->show();
        }
        ActualiserGrilleAbsenceProf();
        f.Disposer();
    };
    e.SurRetirer = [](F& f) {
        // The course is dropped both here and in the shared grid state; otherwise the next showing
        // could take up a course chosen for another teacher or week.
        etatAbsProf.Demande.Cours = 0;
        EtatGrilles().CoursChoisiProfesseur = 0;
        etatAbsProf.Absences = {};
        f.PanelFond->Hide();
        DeselectionnerVueRessource();
    };
    e.SurRendre = [](F&) {
        etatAbsProf.Affiche = false;
        RendrePanneauBoutonsAbsences();
        // Reset only if the mode is still this one, so that a mode set in the meantime isn't wiped
        // out.
        if (ModeCourantAbsences() == kModeGrilleAbsenceProf) DefinirModeCourantAbsences(0);
        GrilleAbsenceDefinirEleves(GrilleEcranAbsences(), {});
    };
    e.SurRedimensionner = [](F& f, QWidget*) { f.Disposer(); };
    // The steps depend on each other: the week field settles Demande.Semaine, the teacher is then
    // fixed, and the absences are read with both. Since the rows are rebuilt, chains opened by
    // hand lose that state, and the pupil list empties because the course is set to 0.
    e.SurActualiser = [](F& f, int32_t) {
        f.ActualiserObjetDomaineAbsenceProf();
        f.ReinitiliserParametresGrilleAbsenceProf();
        etatAbsProf.Demande.Cours = 0;
        etatAbsProf.Demande.Professeur = ProfesseurAbsProf();
        etatAbsProf.Absences = LireAbsencesGrilleProf(etatAbsProf.Demande);
        // Cleared before the row count changes, so no selection points to a row that is gone.
        // Clearing can't toggle a chain, as the selection handler ignores an empty selection.
        f.ListeAbsenceProfesseur->ViderSelection();
        f.ListeAbsenceProfesseur->DefinirNombreLignes(int(etatAbsProf.Absences.NombreAffichees()), 0, 0);
        f.DefinirTitreEtJournees();
        f.RemplirListeEleves();
        if (f.Grille) f.Grille->RafraichirGrille();
        f.ListeAbsenceProfesseur->Invalidate();
    };
    return e;
}

TVyxPanel* PanneauAbsProf(QWidget* parent, const char* nom, TAlign align) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetAlign(align);
    p->SetBevelOuter(TBevelCut::bvNone);
    return p;
}

} // namespace

// Builds the panels, both lists and the week grid, all hidden until SurAfficher shows PanelFond.
// The week is set in the state early on because the grid is created with it near the end. Columns
// aren't declared here but each time the screen is placed.
TFicheGrilleAbsenceProf::TFicheGrilleAbsenceProf(QWidget* owner) : TForm(owner) {
    setObjectName("FicheGrilleAbsenceProf");
    SetBorderStyle(TFormBorderStyle::bsNone);
    etatAbsProf.Eleves = {};
    etatAbsProf.Demande.Semaine = std::max(1, TMethodesDomaine::PremiereSemaine(VieScolaire.Semaines));
    PanelFond = PanneauAbsProf(this, "PanelFond", TAlign::alClient);
    // the size classes first, so that the halves below take the widths of the new class
    PanelFond->OnPreResize = [](TObject*) { AdapterTailleEcran(false); };
    PanelTitre = PanneauAbsProf(PanelFond, "PanelTitre", TAlign::alTop);
    PanelTitre->SetHeight(30);
    PanelTitre->SetColor(kCouleurTitreAbsProf);
    PanelListeBas = PanneauAbsProf(PanelFond, "PanelListeBas", TAlign::alBottom);
    PanelListeBas->SetHeight(160);
    PanelListeEtGrille = PanneauAbsProf(PanelFond, "PanelListeEtGrille", TAlign::alClient);
    // The three inner panels have no alignment, so their bounds must be worked out again after
    // each resize; Disposer returns by itself while the screen isn't placed.
    PanelListeEtGrille->OnPostResize = [this](TObject*) { Disposer(); };
    PanelListeProfesseurs = PanneauAbsProf(PanelListeEtGrille, "PanelListeProfesseurs", TAlign::alNone);
    PanelGrilleAbsences = PanneauAbsProf(PanelListeEtGrille, "PanelGrilleAbsences", TAlign::alNone);
    PanelTitreGrille = PanneauAbsProf(PanelGrilleAbsences, "PanelTitreGrille", TAlign::alTop);
    PanelTitreGrille->SetHeight(20);
    LabelTitreGrille = vcl::Child<TLabel>(PanelTitreGrille, "LabelTitreGrille");
    LabelTitreGrille->SetAlign(TAlign::alClient);
    LabelTitreGrille->Alignment = TAlignment::taCenter;
    LabelTitreGrille->Font().SetStyle(fsBold);
    PanelGrille = PanneauAbsProf(PanelGrilleAbsences, "PanelGrille", TAlign::alClient);
    PanelGrille->OnPreResize = [this](TObject*) { ObjetDomaineAbsenceProf->SetHeight(36); };
    ObjetDomaineAbsenceProf = vcl::Child<TObjetDomaine>(PanelGrille, "ObjetDomaineAbsenceProf");
    ObjetDomaineAbsenceProf->SetAlign(TAlign::alBottom);
    ObjetDomaineAbsenceProf->SetHeight(36);
    PanelGrilleAbsenceprof = PanneauAbsProf(PanelGrille, "PanelGrilleAbsenceprof", TAlign::alClient);
    PanelListeEleve = PanneauAbsProf(PanelListeEtGrille, "PanelListeEleve", TAlign::alNone);
    PanelListeEleve->SetCaption(TraduireCle("EcnAffGrilleAbsenceProfElevesDuCours"));
    PanelListeEleve->SetBorderWidth(3);
    PanelTitreListeEleve = PanneauAbsProf(PanelListeEleve, "PanelTitreListeEleve", TAlign::alTop);
    PanelTitreListeEleve->SetHeight(22);
    PanelTitreListeEleve->Font().SetStyle(fsBold);
    PanelTitreListeEleve->SetBevelOuter(TBevelCut::bvRaised);

    ListeEleves = vcl::Child<TVyxStringList>(PanelListeEleve, "ListeEleves");
    ListeEleves->SetAlign(TAlign::alClient);
    ListeEleves->SetFixedRows(1);
    ListeEleves->SetFixedCols(0);
    ListeEleves->SetVyxOptions(AvecMultiSelec);
    // Tells the list whether a row exists. Rows are reached by position in the state's vector
    // rather than by a database cursor, so the same test serves the first row and the next ones,
    // and the save and restore hooks have nothing to do.
    const auto accederEleve = [this](TObject*, TListCoord c) {
        const int n = LigneDeLaListeAbsProf(ListeEleves, c.Y);
        return n >= 1 && size_t(n) <= etatAbsProf.Eleves.Lignes.size();
    };
    ListeEleves->SurAccederAuPremier = accederEleve;
    ListeEleves->SurAvancer = accederEleve;
    ListeEleves->SurSauverPointeurs = [](TObject*) {};
    ListeEleves->SurRestaurerPointeurs = [](TObject*) {};
    ListeEleves->SurSelection = [](TObject*) {};

    ListeAbsenceProfesseur = vcl::Child<TVyxStringList>(PanelListeBas, "ListeAbsenceProfesseur");
    ListeAbsenceProfesseur->SetAlign(TAlign::alClient);
    ListeAbsenceProfesseur->SetFixedRows(1);
    ListeAbsenceProfesseur->SetFixedCols(0);
    ListeAbsenceProfesseur->SetVyxOptions(0);
    const auto accederAbsProf = [this](TObject*, TListCoord c) {
        const int n = LigneDeLaListeAbsProf(ListeAbsenceProfesseur, c.Y);
        // Bounded by the shown rows, not by the vector's size: members of closed chains are in the
        // vector too, behind the shown ones.
        return n >= 1 && uint32_t(n) <= etatAbsProf.Absences.NombreAffichees();
    };
    ListeAbsenceProfesseur->SurAccederAuPremier = accederAbsProf;
    ListeAbsenceProfesseur->SurAvancer = accederAbsProf;
    ListeAbsenceProfesseur->SurSauverPointeurs = [](TObject*) {};
    ListeAbsenceProfesseur->SurRestaurerPointeurs = [](TObject*) {};
    ListeAbsenceProfesseur->SurSelection = [this](TObject*) { ListeAbsenceProfesseurSurSelection(); };

    // Registered only when no such resource is found, so building the form again doesn't register
    // the arrows twice.
    if (LoadResource("FLECHEBAS", TResourceType::Bitmap).isNull())
        RegisterResource("FLECHEBAS", TResourceType::Bitmap, [] { return DessinerFlecheAbsProf(false); });
    if (LoadResource("FLECHEHAUT", TResourceType::Bitmap).isNull())
        RegisterResource("FLECHEHAUT", TResourceType::Bitmap, [] { return DessinerFlecheAbsProf(true); });

    ObjetDomaineAbsenceProf->SurPostModificationDomaine = [this](TObject*, int) {
        // The shared week set is written before the refresh, because the refresh takes its week
        // from there; changing Demande.Semaine alone would be undone. If the field gives no
        // domain, the former weeks stay.
        if (TCustomDomaine* d = ObjetDomaineAbsenceProf->LireDomaine(1)) VieScolaire.Semaines = d->Domaine;
        etatAbsProf.Demande.Semaine = std::max(1, TMethodesDomaine::PremiereSemaine(VieScolaire.Semaines));
        ActualiserGrilleAbsenceProf();
        DefinirPeriodeVieScolaireDomaine(VieScolaire.Semaines);
    };
    PanelFond->Hide();

    CreerGrilleSemaine(Grille, PanelGrilleAbsenceprof, 0, 0, ProfesseurAbsProf(), etatAbsProf.Demande.Semaine, NombreJoursOuvres(),
                       UsageGrille::AbsencesProfesseurs);
    if (TGrilleZoom* g = Grille.get()) {
        g->SetEpaisseurTitreColonnes(22);
        g->SetMargeDroite(2);
        g->SetMargeBasse(8);
        g->Reponses.CouleurPlace = [](uint32_t place, TColor& couleur) {
            couleur = CouleurAbsenceProfPlace(int32_t(place));
            return true;
        };
        // The handlers are held by the grid itself, so the plain pointer they capture doesn't
        // outlive it.
        g->OnDrawCell = [g](TObject*, int colonne, int ligne, const TRect& r) {
            DessinerCelluleGrilleAbsProf(*g, g->PanelCellules()->Canvas(), r, colonne, ligne);
        };
        g->SurGrilleMouseDown = [this, g](TObject*, TMouseButton, TShiftState s, int, int, TCoordonneeGrille c) {
            // The zoom handles the press first, then the course under the pointer is chosen; X is
            // the day column and Y the place within the day.
            g->SourisEnfonceeZoom(s);
            GrilleAbsenceProfSurGrilleMouseDown(c.X, c.Y);
        };
        g->SurGrilleMouseUp = [](TObject*, TMouseButton, TShiftState, int, int, TCoordonneeGrille) {};
        g->SurGrilleMouseMove = [g](TObject*, TShiftState, int, int, TCoordonneeGrille) {
            if (ProfesseurConnecte != 0) g->PanelCellules()->SetCursor(crDefault);
        };
        g->show();
    }
    ActualiserObjetDomaineAbsenceProf();
}

// This body runs before Qt deletes the child widgets, so the grid is released while the panel that
// holds it still exists.
TFicheGrilleAbsenceProf::~TFicheGrilleAbsenceProf() {
    LibererGrilleSemaine(Grille);
    etatAbsProf.Eleves = {};
}

// Reduces the shared week set to a single week, takes today's week if it is empty, and copies the
// result to the request and the week field. It changes VieScolaire.Semaines itself, so other
// screens that use that set see the reduced one: weeks 5 to 8 become week 5.
void TFicheGrilleAbsenceProf::ActualiserObjetDomaineAbsenceProf() {
    // one week at a time: a longer shared set keeps its first week
    TypeDomaineHebdomadaire& s = VieScolaire.Semaines;
    if (TMethodesDomaine::NombreSemaines(s) > 1) {
        // Read before the set is emptied, as the first week can't be found afterwards.
        const int32_t premiere = TMethodesDomaine::PremiereSemaine(s);
        s.Vider();
        s.Ajouter(premiere);
    }
    if (s.EstVide()) DomaineSemaineDuJour(s);
    etatAbsProf.Demande.Semaine = std::max(1, TMethodesDomaine::PremiereSemaine(s));
    PreparerChoixSemainesAnnee(*ObjetDomaineAbsenceProf, meUneSeuleSemaine, s);
}

// Fits the grid to the current timetable: one column per open day, one row per place. Days are
// created again only if their number differs. At most 30 rows are visible at once, so a day of 40
// places has 40 rows with 30 in view.
void TFicheGrilleAbsenceProf::ReinitiliserParametresGrilleAbsenceProf() {
    if (!Grille) return;
    const int32_t jours = NombreJoursOuvres(), ppj = PlacesParJourGrille();
    if (Grille->NombreJournees() != jours) Grille->CreerJournees(jours);
    Grille->SetRowCount(ppj);
    Grille->SetVisibleRow(std::max(1, std::min(ppj, 30)));
    Grille->SetColCount(jours);
    Grille->SetVisibleCol(std::max(1, jours));
}

// Declares the columns of both lists with their titles, hints and drawing functions. It can be
// called again on a list already set up, because the old columns are removed first.
void TFicheGrilleAbsenceProf::DeclarerColonnes() {
    struct ColonneAbsProf {
        const char* Nom;
        int Largeur;
        const char* Titre;
        const char* Hint;
    };
    static constexpr ColonneAbsProf kAbsences[] = {
        {"1", 100, "EcnAffGrilleAbsenceProfStatut", "EcnAffGrilleAbsenceProfHintStatutMotifAbsence"},
        {"2", 150, "EcnAffGrilleAbsenceProfMotif", nullptr},
        {"3", 230, "EcnAffGrilleAbsenceProfDate", nullptr},
        {"4", 140, "EcnAffGrilleAbsenceProfHeures", "EcnAffGrilleAbsenceProfHintCoursNonAssuresA"},
        {"5", 150, "EcnAffGrilleAbsenceProfRemplacant", nullptr},
        {"6", 190, "EcnAffGrilleAbsenceProfMatiere", "EcnAffGrilleAbsenceProfHintMatiereRemplacement"},
    };
    static constexpr ColonneAbsProf kEleves[] = {
        {"1", 183, "EcnAffGrilleAbsenceProfNom", nullptr},
        {"2", 70, "EcnAffGrilleAbsenceProfDateEntree", nullptr},
        {"3", 70, "EcnAffGrilleAbsenceProfDateSortie", nullptr},
    };
    const auto declarer = [](TVyxStringList* liste, const auto& colonnes, auto dessiner) {
        liste->SupprimerColonnes();
        // The cell drawers receive this running number and not the column's name, so the order of
        // the tables above decides what each column shows.
        int numero = 1;
        for (const ColonneAbsProf& k : colonnes) {
            // Captured by value in the title drawer, which runs long after this loop has ended.
            const std::string titre = TraduireCle(k.Titre);
            liste->AjouterColonne(
                k.Nom, k.Largeur, [titre](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) { DessinerTitreAbsProf(l, r, titre); },
                nullptr,
                [numero, dessiner](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState e) { dessiner(numero, l, row, r, e); },
                nullptr, k.Hint ? TraduireCle(k.Hint) : std::string());
            ++numero;
        }
        // Row 0 is the header; the added height leaves room for titles that wrap onto a second
        // line.
        liste->EcrireHauteurLigne(0, 32);
    };
    declarer(ListeAbsenceProfesseur, kAbsences, DessinerCelluleAbsProf);
    declarer(ListeEleves, kEleves, DessinerEleveAbsProf);
}

// Reads the pupils again for the week and course in the request; with course 0 it leaves an empty
// list and an empty title. The selection is dropped first, as its rows belong to the former list.
void TFicheGrilleAbsenceProf::RemplirListeEleves() {
    ListeEleves->ViderSelection();
    etatAbsProf.Eleves = LireElevesGrilleAbsenceProf(etatAbsProf.Demande);
    PanelTitreListeEleve->SetCaption(etatAbsProf.Eleves.Titre);
    ListeEleves->DefinirNombreLignes(int(etatAbsProf.Eleves.Lignes.size()), 0, 0);
    ListeEleves->Invalidate();
}

// Puts the teacher's name above the grid when exactly one teacher is selected and readable,
// otherwise the title for no selection, then loads the week and the teacher into the grid.
void TFicheGrilleAbsenceProf::DefinirTitreEtJournees() {
    const TSelectionRessource& s = SelectionRessources[kVueRessourceProfesseurs];
    std::string titre = TraduireCle("EcnAffGrilleAbsenceProfTitreGrilleSansSelection");
    if (s.Nombre() == 1)
        if (const auto p = LireEnregistrement<Professeur>(s.Premier()))
            titre = TraduireCle("EcnAffGrilleAbsenceProfTitreGrille") + p->Nom.Texte() + " " + p->Prenom.Texte();
    LabelTitreGrille->SetCaption(titre);
    if (!Grille) return;
    // the week, then the teacher on its open days that are no holiday
    AfficherSemaineGrille(*Grille, etatAbsProf.Demande.Semaine, 0);
    AfficherProfesseurGrille(*Grille, ProfesseurAbsProf());
    Grille->ChangerQuinzaine(DomaineDonnerTypeQuinzaine(VieScolaire.Semaines));
    // Must go back to 0 together with Demande.Cours. A click on a closed half-day keeps the grid's
    // choice, so an old course left here would be taken as a new one and its pupils listed.
    EtatGrilles().CoursChoisiProfesseur = 0;
}

// Places the teacher list on the left, the pupils on the right and the grid between them, with 5
// pixels on either side. For a width of 1400 in a host not 1280 wide, and 323 pixels of pupil
// columns, the teachers get 350, the pupils 323 + 30 = 353 at x 1047, and the grid 1400 - 350 -
// 353 - 10 = 687 at x 355.
void TFicheGrilleAbsenceProf::Disposer() {
    QWidget* hote = ecranAbsProf.Hote();
    if (!hote || !etatAbsProf.Affiche) return;
    const int w = PanelListeEtGrille->Width(), h = PanelListeEtGrille->Height();
    const int professeurs = hote->width() == 1280 ? 330 : std::clamp(w / 4, 220, 420);
    PanelListeProfesseurs->SetBounds(0, 0, professeurs, h);
    // Called once the teacher panel has its new bounds, and before the other panels are placed.
    DisposerListeProfesseurs();
    // Holds back 200 pixels for the grid, so a wide pupil list is cut rather than the grid
    // squeezed out.
    const int eleves = std::min(ListeEleves->CalculerLargeurTotale() + 30, std::max(0, w - professeurs - 200));
    PanelListeEleve->SetBounds(std::max(0, w - eleves), 0, eleves, h);
    PanelGrilleAbsences->SetBounds(professeurs + 5, 0, std::max(0, w - professeurs - eleves - 10), h);
    // The buttons are moved only while this screen has them; once handed back, they are placed by
    // whoever holds them.
    if (QWidget* boutons = PanneauBoutonsAbsences(); boutons && boutons->parentWidget() == PanelTitre)
        boutons->move(std::max(0, PanelTitre->Width() - boutons->width() - 2), std::max(0, (PanelTitre->Height() - boutons->height()) / 2));
    if (Grille) {
        Grille->Redimensionner(0);
        Grille->MettreAJourTitres();
    }
    PanelListeEtGrille->update();
}

void TFicheGrilleAbsenceProf::GrilleAbsenceProfSurGrilleMouseDown(int32_t colonne, int32_t ligne) {
    if (!Grille) return;
    // the week grid's own rule: a closed half-day or an empty place keeps the choice
    ClicGrilleProfesseur(*Grille, colonne, ligne);
    // The click leaves its result in the shared grid state, from which the course is picked up.
    // With no course, or the one already listed, the pupils aren't read again.
    const uint32_t cours = EtatGrilles().CoursChoisiProfesseur;
    if (cours == 0 || cours == etatAbsProf.Demande.Cours) return;
    etatAbsProf.Demande.Cours = cours;
    RemplirListeEleves();
    Grille->RafraichirGrille();
}

// Choosing a chain's summary opens or closes it. The row count is renewed because Basculer shows
// or hides the members; any other row leaves the list as it is.
void TFicheGrilleAbsenceProf::ListeAbsenceProfesseurSurSelection() {
    if (ListeAbsenceProfesseur->NombreLignesSelectionnees() == 0) return;
    if (!etatAbsProf.Absences.Basculer(uint32_t(ListeAbsenceProfesseur->LigneSelectionnee(1)))) return;
    ListeAbsenceProfesseur->DefinirNombreLignes(int(etatAbsProf.Absences.NombreAffichees()), 0, 0);
    ListeAbsenceProfesseur->Invalidate();
}

// Does nothing if the screen is already there or its mode is already current. The access right is
// checked at each showing, not just when the mode is registered.
void AfficherGrilleAbsenceProf(QWidget* hote) {
    if (ecranAbsProf.Affichee() || ModeCourantAbsences() == kModeGrilleAbsenceProf) return;
    // the page may come back to this mode for a user who may not see it (another user, another base)
    if (!AdministrationEcrans.AutoriseAccesAbsencesProfesseurs()) return;
    ecranAbsProf.Afficher(hote);
}

void RetirerGrilleAbsenceProf() {
    // Guards against a call made while another absence mode is current, which must not withdraw
    // that mode's shared parts.
    if (ModeCourantAbsences() != kModeGrilleAbsenceProf) return;
    ecranAbsProf.Retirer();
}

void ActualiserGrilleAbsenceProf() {
    // Lets other code ask for a refresh at any time: nothing is read unless this mode is current.
    if (ModeCourantAbsences() != kModeGrilleAbsenceProf) return;
    ecranAbsProf.Actualiser();
}

void RedimensionnerGrilleAbsenceProf() { ecranAbsProf.Redimensionner(); }

TFicheGrilleAbsenceProf* FicheGrilleAbsenceProf() { return FicheAbsProf(); }
bool GrilleAbsenceProfAffichee() { return etatAbsProf.Affiche; }
int32_t SemaineGrilleAbsenceProf() { return etatAbsProf.Demande.Semaine; }
uint32_t CoursChoisiGrilleAbsenceProf() { return etatAbsProf.Demande.Cours; }
uint32_t NombreLignesAbsencesGrilleProf() { return etatAbsProf.Absences.NombreAffichees(); }
// Returns a copy, so the caller may keep the row across a refresh or a toggle; a position out of
// range gives nullopt.
std::optional<LigneAbsenceGrilleProf> LigneAbsenceGrilleProfALaPosition(uint32_t n) {
    const LigneAbsenceGrilleProf* l = etatAbsProf.Absences.Ligne(n);
    return l ? std::optional(*l) : std::nullopt;
}
uint32_t MotifAbsenceProfPlace(int32_t placeSemaine) { return etatAbsProf.Absences.MotifPlace(placeSemaine); }
uint32_t CouleurAbsenceProfPlace(int32_t placeSemaine) { return etatAbsProf.Absences.CouleurPlace(placeSemaine); }
std::vector<LigneEleveGrilleAbsenceProf> LignesElevesGrilleAbsenceProf() { return etatAbsProf.Eleves.Lignes; }

// Starts from an empty state and registers the mode with its callbacks. The form isn't built here,
// and Activer is the way in for the absence page.
void InitialiserGrilleAbsenceProf() {
    etatAbsProf = {};
    TVueCoquille m;
    m.Couleur = 0x00FFFF00;
    m.Activer = [](QWidget* hote, int32_t) { AfficherGrilleAbsenceProf(hote); };
    m.Desactiver = RetirerGrilleAbsenceProf;
    m.Actualiser = [](int32_t) { ActualiserGrilleAbsenceProf(); };
    m.Redimensionner = RedimensionnerGrilleAbsenceProf;
    InscrireModeAbsences(kModeGrilleAbsenceProf, std::move(m));
}

void FinaliserGrilleAbsenceProf() {
    // The screen goes first, since its hooks and the form's destructor still write to the state
    // that is cleared afterwards.
    ecranAbsProf.Finaliser();
    etatAbsProf = {};
}

} // namespace tvl
