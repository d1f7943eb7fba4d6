/*
 * Gathers the teacher absences that meet a chosen period, merges those that follow one another,
 * and shows them in a sortable list with a totals line and a detail pane. The absences read from
 * the table and the shown rows built from them share one vector; a second vector of indices gives
 * the display order. The screen and the query functions read this same module state, so a rebuild
 * or a sort is seen by both. A period change or a table change goes through Reconstruire, which
 * refills the rows, sorts them by the remembered column and then lays out the controls.
 */
#include "timetable/ListeAbsencesProfesseurs.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <memory>
#include <numeric>

#include "controls/EcranAncre.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Ressources.h"
#include "controls/VclDessin.h"
#include "foundation/Couleurs.h"
#include "objectdb/Traduction.h"
#include "people/DonneeProfesseur.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Graphics.h"
#include "recordstore/Stockage.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlMotifAbsenceProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsenceProfesseur.h"

namespace tvl {

using namespace vcl;

namespace {

// ---------------------------------------------------------------- rows

// Every row met (absences and shown rows); the list shows the shown ones in `affichees` order.
std::vector<LigneAbsenceProfesseur> lignesListeAbsProf;
// Indices into lignesListeAbsProf rather than pointers, because that vector grows while the shown
// rows are appended. Sorting permutes these indices and leaves the rows in place, so a row's
// LigneAffichee stays valid through a sort.
std::vector<size_t> afficheesListeAbsProf;
// Not reset when the list is emptied: a rebuild, or a new opening of the screen, sorts by the last
// column chosen.
std::string colonneTriListeAbsProf = "ColNomProfesseur";
uint32_t totalListeAbsProf = 0;

// The teachers' name index and the reasons' label index, whose positions the rows sort by.
constexpr uint32_t kIndexNomProfListeAbsProf = 2, kIndexLibelleMotifListeAbsProf = 3;

// A missing record or an absent table gives rank 0, which sorts ahead of the positive ranks.
uint32_t PositionDansIndexListeAbsProf(const TUniteTable& u, uint32_t numero, uint32_t index) {
    if (numero == 0 || !u.Table()) return 0;
    return StockagePositionDuRecord(u.Table(), numero, index);
}

// The bounds are signed in the rows but unsigned in the count, so a negative one is raised to 0
// first: places -3 to 5 are counted as 0 to 5, where a bare conversion of -3 would give
// 4294967293.
uint32_t DureeCoursListeAbsProf(uint32_t professeur, int32_t premiere, int32_t derniere) {
    if (professeur == 0 || derniere < premiere) return 0;
    return CompterPlacesOuvreesProfesseur(professeur, uint32_t(std::max(premiere, 0)), uint32_t(std::max(derniere, 0)));
}

// Fills the fields derived from the teacher and the two places. It has to run again whenever
// DernierePlace changes, as it does when absences are merged, or the text and the duration would
// describe the old span.
void CompleterListeAbsProf(LigneAbsenceProfesseur& l) {
    l.Periode = AbsenceProfesseurLibellePeriode(l.PremierePlace, l.DernierePlace, true);
    l.DureeCours = DureeCoursListeAbsProf(l.Professeur, l.PremierePlace, l.DernierePlace);
}

// The absence column sorts by first place, so in order of time and not of length. A row without a
// known reason takes the administrative kind, in keeping with the picture drawn for it. An unknown
// column name falls back to the teacher's rank.
int64_t CleDeTriListeAbsProf(const LigneAbsenceProfesseur& l, const std::string& colonne) {
    if (colonne == "ColDureeAbsence") return l.PremierePlace;
    if (colonne == "ColMotifAbsence") return l.RangMotif;
    if (colonne == "ColStatutMotifAbsence") {
        const auto m = ApercuMotifAbsenceProfesseurDe(l.Motif);
        return m ? m->Genre : kGenreMotifAdministratif;
    }
    if (colonne == "ColDureeCours") return l.DureeCours;
    return l.RangProfesseur;
}

// The period as places: p1 for its first day, p2 for its last day, d places per day. The last
// place accepted is p2 + d - 1: with p1 = 100, p2 = 140 and d = 20 it is 159, so an absence over
// 95 to 100 is kept and one starting at 160 is left out. The 64-bit fields keep that sum from
// overflowing.
struct CollecteListeAbsProf {
    int64_t p1, p2, d;
};

} // namespace

// Rows and indices are emptied together, since an index left behind would point past the end of
// the rows. Pointers obtained from LigneAfficheeAbsences are no longer usable after this.
void ViderListeAbsencesProfesseurs() {
    lignesListeAbsProf.clear();
    afficheesListeAbsProf.clear();
    totalListeAbsProf = 0;
}

// Works in two passes over one vector: the absences met take positions 0 to n - 1, then the shown
// rows are appended from n on. Even an absence that stands alone gets a separate shown row, a copy
// of itself.
void ConstruireListeAbsencesProfesseurs(const PeriodeDates& periode) {
    ViderListeAbsencesProfesseurs();
    CollecteListeAbsProf c{ConvertirDateEnPlace(periode.Debut), ConvertirDateEnPlace(periode.Fin), PlacesParJourGrille()};
    AbsencesProfesseursParcourir(
        [](void* p) {
            const auto& c = *static_cast<const CollecteListeAbsProf*>(p);
            const AbsenceProfesseur& a = AbsenceProfesseurCourante();
            // Kept whole when it meets the period's days at all, its last place included.
            if (a.PremierePlace > c.p2 + c.d - 1 || a.DernierePlace < c.p1) return false;
            LigneAbsenceProfesseur l;
            l.Professeur = a.Professeur;
            l.RangProfesseur = PositionDansIndexListeAbsProf(UniteProfesseurs(), a.Professeur, kIndexNomProfListeAbsProf);
            // A reason that can no longer be found is stored as 0, so such an absence ranks, and
            // can chain, with those that have no reason.
            l.Motif = ApercuMotifAbsenceProfesseurDe(a.Motif) ? a.Motif : 0;
            l.RangMotif = PositionDansIndexListeAbsProf(UniteMotifsAbsenceProfesseur(), l.Motif, kIndexLibelleMotifListeAbsProf);
            l.PremierePlace = a.PremierePlace;
            l.DernierePlace = a.DernierePlace;
            CompleterListeAbsProf(l);
            lignesListeAbsProf.push_back(std::move(l));
            return false;
        },
        &c);

    // Teacher, then first place: a row chains with the next when that one starts right after it
    // with the same reason.
    const size_t n = lignesListeAbsProf.size();
    // The order is worked out on indices and n is taken before any shown row is appended, so the
    // grouping loop below never takes a shown row for an absence.
    std::vector<size_t> ordre(n);
    std::iota(ordre.begin(), ordre.end(), size_t(0));
    // Chaining compares neighbours only, so a teacher's absences must be contiguous. The record
    // number separates two teachers of equal rank, for instance 0 when no rank was found, who
    // would otherwise be interleaved by first place.
    std::stable_sort(ordre.begin(), ordre.end(), [](size_t a, size_t b) {
        const LigneAbsenceProfesseur &x = lignesListeAbsProf[a], &y = lignesListeAbsProf[b];
        if (x.RangProfesseur != y.RangProfesseur) return x.RangProfesseur < y.RangProfesseur;
        if (x.Professeur != y.Professeur) return x.Professeur < y.Professeur;
        return x.PremierePlace < y.PremierePlace;
    });
    // Places 10 to 19 and 20 to 29 with the same reason chain; 10 to 19 and 21 to 29 do not, nor
    // do overlapping ones such as 10 to 19 and 15 to 25. The sum is made in 64 bits so that the
    // largest last place cannot overflow.
    const auto enchaine = [](const LigneAbsenceProfesseur& a, const LigneAbsenceProfesseur& b) {
        return a.Professeur == b.Professeur && a.Motif == b.Motif && int64_t(a.DernierePlace) + 1 == b.PremierePlace;
    };
    // Each turn takes the longest run i to j of chained absences. With 10-19, 20-29 and 40-49 for
    // one teacher and one reason, the first turn stops at j = 1 and shows 10-29, the second starts
    // at i = 2 and shows 40-49 alone.
    for (size_t i = 0; i < n;) {
        size_t j = i;
        while (j + 1 < n && enchaine(lignesListeAbsProf[ordre[j]], lignesListeAbsProf[ordre[j + 1]])) ++j;
        // A copy and not a reference: the push_back below may reallocate the vector.
        LigneAbsenceProfesseur montree = lignesListeAbsProf[ordre[i]];
        montree.Affichee = true;
        montree.Groupee = j > i;
        // The size before the push_back is the index the shown row is about to take. In the
        // example of three absences, the two shown rows get indices 3 and 4.
        const int32_t indice = int32_t(lignesListeAbsProf.size());
        montree.LigneAffichee = indice;
        // A lone row keeps the text and duration computed when it was read. A merged one has them
        // computed afresh over the whole span, and its members receive its index, by which
        // ParcourirAbsencesDeLaLigne finds them. The source of a lone row keeps -1.
        if (montree.Groupee) {
            montree.DernierePlace = lignesListeAbsProf[ordre[j]].DernierePlace;
            CompleterListeAbsProf(montree);
            for (size_t k = i; k <= j; ++k) lignesListeAbsProf[ordre[k]].LigneAffichee = indice;
        }
        lignesListeAbsProf.push_back(std::move(montree));
        afficheesListeAbsProf.push_back(size_t(indice));
        i = j + 1;
    }
    // Summed over the shown rows alone; adding the absences behind them would count the same
    // places twice.
    for (size_t k : afficheesListeAbsProf) totalListeAbsProf += lignesListeAbsProf[k].DureeCours;
    TrierListeAbsencesProfesseurs(colonneTriListeAbsProf);
}

// Keys are recomputed at each call, because they depend on the column and rows may just have been
// rebuilt. The order is ascending, and rows with equal keys fall back to teacher rank, then first
// place: sorted by reason, the absences sharing one reason are listed teacher by teacher.
void TrierListeAbsencesProfesseurs(const std::string& colonne) {
    colonneTriListeAbsProf = colonne;
    for (LigneAbsenceProfesseur& l : lignesListeAbsProf) l.CleTri = CleDeTriListeAbsProf(l, colonne);
    std::stable_sort(afficheesListeAbsProf.begin(), afficheesListeAbsProf.end(), [](size_t a, size_t b) {
        const LigneAbsenceProfesseur &x = lignesListeAbsProf[a], &y = lignesListeAbsProf[b];
        if (x.CleTri != y.CleTri) return x.CleTri < y.CleTri;
        if (x.RangProfesseur != y.RangProfesseur) return x.RangProfesseur < y.RangProfesseur;
        return x.PremierePlace < y.PremierePlace;
    });
}

const std::string& ColonneTriAbsencesProfesseurs() { return colonneTriListeAbsProf; }

uint32_t NombreLignesAffichees() { return uint32_t(afficheesListeAbsProf.size()); }
// Covers both kinds of rows in the vector: three absences of which two chain give 5, that is three
// absences and two shown rows.
uint32_t NombreLignesAbsencesProfesseurs() { return uint32_t(lignesListeAbsProf.size()); }

std::string LibellePeriodeAbsencesProfesseurs() {
    std::string t;
    if (FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(t);
    return t;
}

// Position 0 is an accepted argument meaning no row: the screen passes it when nothing is selected
// and tests for null. The pointer survives a sort, which moves indices only, but not a rebuild.
const LigneAbsenceProfesseur* LigneAfficheeAbsences(int ligne) {
    if (ligne < 1 || size_t(ligne) > afficheesListeAbsProf.size()) return nullptr;
    return &lignesListeAbsProf[afficheesListeAbsProf[size_t(ligne) - 1]];
}

uint32_t DureeTotaleAbsencesProfesseurs() { return totalListeAbsProf; }

// Answers True when the callback stopped the walk, False when it ran to the end or when the
// position is out of range, in which case the callback is not called.
bool ParcourirAbsencesDeLaLigne(RappelAbsenceDeLaLigne rappel, int ligne, void* donnee) {
    const LigneAbsenceProfesseur* l = LigneAfficheeAbsences(ligne);
    if (!l) return false;
    if (!l->Groupee) return rappel(*l, donnee);
    // Copied first: the callback may rebuild the list.
    std::vector<LigneAbsenceProfesseur> membres;
    // The merged row carries its own index in LigneAffichee just as its members do, so the test on
    // Affichee is what keeps it out of its own members.
    for (const LigneAbsenceProfesseur& m : lignesListeAbsProf)
        if (!m.Affichee && m.LigneAffichee == l->LigneAffichee) membres.push_back(m);
    // The members were collected in the order the table was walked, which need not be the order of
    // time.
    std::stable_sort(membres.begin(), membres.end(),
                     [](const LigneAbsenceProfesseur& a, const LigneAbsenceProfesseur& b) { return a.PremierePlace < b.PremierePlace; });
    for (const LigneAbsenceProfesseur& m : membres)
        if (rappel(m, donnee)) return true;
    return false;
}

int LigneDuProfesseurNomme(const std::string& texte) {
    TTableStockage* t = UniteProfesseurs().Table();
    if (!t) return -1;
    uint32_t rang = 0;
    {
        // Every teacher counts, shown in the teachers' list or not: the rows rank them all.
        TPositionSauvee garde(t);
        // The search takes its key from the table's current record, so the name and first name are
        // written there; the guard declared above puts the cursor back on leaving the block.
        ProfesseurCourant().Nom.Affecter(texte);
        ProfesseurCourant().Prenom.Affecter("");
        StockageChercherCle(t, kIndexNomProfListeAbsProf);
        if (StockageStatut <= 0) return -1;
        // Has to be read inside the block, while the cursor is still on the record found.
        rang = StockagePositionCourante(t, kIndexNomProfListeAbsProf);
    }
    // The first line in (teacher, first place) order from that teacher on.
    int trouvee = -1;
    // The list may be sorted by another column, so the scan covers every shown row instead of
    // stopping at the first match. If the rank sought is 12 and the rows show ranks 30, 15 and 8
    // in that order, the answer is 2, the row of rank 15.
    const LigneAbsenceProfesseur* meilleure = nullptr;
    for (size_t i = 0; i < afficheesListeAbsProf.size(); ++i) {
        const LigneAbsenceProfesseur& l = lignesListeAbsProf[afficheesListeAbsProf[i]];
        if (l.RangProfesseur < rang) continue;
        if (!meilleure || l.RangProfesseur < meilleure->RangProfesseur ||
            (l.RangProfesseur == meilleure->RangProfesseur && l.PremierePlace < meilleure->PremierePlace)) {
            meilleure = &l;
            trouvee = int(i) + 1;
        }
    }
    return trouvee;
}

// ---------------------------------------------------------------- screen

namespace {

constexpr TColor kCouleurTitreListeAbsProf = 0x0000CCFF;
constexpr TColor kCouleurTotalListeAbsProf = 0x00F0E1FF;
constexpr uint32_t kFormatListeAbsProf = DT_LEFT | DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER;

struct ColonneListeAbsProf {
    const char* Nom;
    const char* Titre;
    std::array<int, 6> Largeurs; // display sizes 1 to 5, then 6 to 9
};
// The names serve as sort keys and select what a cell draws, so they must match the strings tested
// in CleDeTriListeAbsProf and DessinerCelluleListeAbsProf. The order matters too: Redimensionner
// takes entry 4 as the width of the totals column.
constexpr ColonneListeAbsProf kColonnesListeAbsProf[] = {
    {"ColNomProfesseur", "EcnAffListeAbsenceProfNom", {140, 140, 180, 190, 210, 245}},
    {"ColDureeAbsence", "EcnAffListeAbsenceProfAbsent", {200, 200, 220, 230, 260, 260}},
    {"ColMotifAbsence", "EcnAffListeAbsenceProfMotif", {140, 140, 180, 190, 210, 245}},
    {"ColStatutMotifAbsence", "EcnAffListeAbsenceProfStatut", {40, 40, 40, 40, 40, 40}},
    {"ColDureeCours", "EcnAffListeAbsenceProfCours", {60, 65, 70, 80, 85, 85}},
};

// Without a main window layout the smallest class applies. The lower bound of 1 also keeps the
// width lookup, which subtracts 1, from a negative index.
int ClasseListeAbsProf() {
    const int c = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    return std::clamp(c, 1, 9);
}

// Classes 1 to 5 use entries 0 to 4; classes 6 to 9 all use entry 5.
int LargeurColonneListeAbsProf(const ColonneListeAbsProf& c) { return c.Largeurs[size_t(std::min(ClasseListeAbsProf(), 6) - 1)]; }

std::string DureeEnTexteListeAbsProf(uint32_t places) {
    std::string t;
    if (places) FormaterDureeDePlaces(int32_t(places), t);
    return t;
}

std::string NomProfesseurListeAbsProf(uint32_t professeur) {
    const auto p = LireEnregistrement<Professeur>(professeur);
    return p ? p->Nom.Texte() + " " + p->Prenom.Texte() : std::string();
}

// The status pictures: a letter on the kind's colour, drawn here since the program carries no
// picture files.
QImage DessinerStatutListeAbsProf(const char* lettre, QColor fond) {
    // The format needs an alpha channel: the corners around the disc stay transparent and let the
    // cell's background show through.
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(fond);
    p.setPen(Qt::NoPen);
    p.drawEllipse(1, 1, 14, 14);
    QFont f("Arial");
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(lettre));
    return img;
}

// With one title row, grid row 1 is list position 1 and the title itself becomes 0, which
// LigneAfficheeAbsences answers with null. Mouse handling relies on this to treat the title as no
// data.
int LigneDeLaGrilleListeAbsProf(const TVyxCustomList* l, int row) { return row - l->FixedRows() + 1; }

void DessinerTitreListeAbsProf(TVyxCustomList* l, TRect& r, const std::string& titre) {
    TCanvas& c = l->Canvas();
    c.Brush.Color = l->FixedColor();
    c.FillRect(r);
    c.Font.SetStyle(fsBold);
    c.Font.SetColor(clBlack);
    DessinerTexteCellule(c, r, 2, 0, titre, kFormatListeAbsProf);
}

void DessinerCelluleListeAbsProf(const std::string& colonne, TVyxCustomList* l, int row, TRect& r, TListVyxDrawState etat) {
    TCanvas& c = l->Canvas();
    const LigneAbsenceProfesseur* ligne = LigneAfficheeAbsences(LigneDeLaGrilleListeAbsProf(l, row));
    if (!ligne) return;
    const bool choisie = etat & gdSelected;
    const auto motif = ApercuMotifAbsenceProfesseurDe(ligne->Motif);
    if (colonne == "ColMotifAbsence") {
        c.Brush.Color = clWhite;
        c.FillRect(r);
        const TColor couleur = motif ? TColor(motif->Couleur) : clWhite;
        // The colour square follows the row height: in a cell 20 pixels high its side is 16, it
        // runs from Left + 2 to Left + 18, and the label starts at Left + 20. The lower bound of 0
        // covers rows under 4 pixels.
        const int cote = std::max(0, r.Height() - 4);
        const TRect carre = Rect(r.Left + 2, r.Top + 2, r.Left + 2 + cote, r.Top + 2 + cote);
        c.Brush.Color = couleur;
        c.FillRect(carre);
        TRect texte = r;
        texte.Left = carre.Right + 2;
        // a selected label on the reason's colour, in the text colour that reads on it
        c.Brush.Color = choisie ? couleur : clWhite;
        c.FillRect(texte);
        c.Font.SetColor(choisie ? CouleurTexteContrastee(couleur) : clBlack);
        DessinerTexteCellule(c, texte, 0, 0, motif ? motif->Libelle : std::string(), kFormatListeAbsProf);
        return;
    }
    // On a selected row the brush and font colours are left as the list set them before calling,
    // so its selection colours apply.
    if (!choisie) {
        c.Brush.Color = clWhite;
        c.Font.SetColor(clBlack);
    }
    c.FillRect(r);
    if (colonne == "ColStatutMotifAbsence") {
        const bool perso = motif && motif->Genre == kGenreMotifPersonnel;
        const QImage img = LoadResource(perso ? "MOTIF_P" : "MOTIF_A", TResourceType::Bitmap);
        c.Draw(r.Left + (r.Width() - img.width()) / 2, r.Top + (r.Height() - img.height()) / 2, img);
        return;
    }
    std::string texte;
    if (colonne == "ColNomProfesseur") texte = NomProfesseurListeAbsProf(ligne->Professeur);
    else if (colonne == "ColDureeAbsence") texte = ligne->Periode;
    else if (colonne == "ColDureeCours") texte = DureeEnTexteListeAbsProf(ligne->DureeCours);
    DessinerTexteCellule(c, r, 2, 0, texte, kFormatListeAbsProf);
}

// Ties the form to the page's life. On placing, the period is set to the whole calendar before the
// chooser is shown and the rows are built, as both read it. On removal, the detail pane and the
// chooser go before the rows are emptied.
TEcranAncre<TFicheAffichageListeAbsenceProf> ecranListeAbsProf = [] {
    using F = TFicheAffichageListeAbsenceProf;
    TEcranAncre<F> e;
    e.Panneaux = {&F::PanelAffichage};
    e.SuivreTailleHote = true;
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        const CalendrierBase calendrier = LireCalendrier();
        f.Periode = PeriodeDates{calendrier.PremierJour, calendrier.DernierJour};
        AfficherPanelPeriodeAbsence(f.PanelPeriode, f.Periode, f.PanelTitre->Font().Color(),
                                    [&f](TFichePeriodeAbsence*, const PeriodeDates& p) { f.ModificationPeriode(p); });
        f.Reconstruire();
    };
    e.SurAfficher = [](F& f, QWidget* hote, int32_t) {
        f.PanelAffichage->Show();
        f.Redimensionner(hote);
    };
    e.SurRetirer = [](F& f) {
        f.FermerDetail();
        RetirerPanelPeriodeAbsence();
        ViderListeAbsencesProfesseurs();
    };
    e.SurRedimensionner = [](F& f, QWidget* hote) { f.Redimensionner(hote); };
    e.SurActualiser = [](F& f, int32_t) { f.Reconstruire(); };
    // an absence or a reason changed by another station, an import or the timetable's screens
    e.TablesSuivies = {".ABP", ".MAP"};
    return e;
}();

} // namespace

TFicheAffichageListeAbsenceProf::TFicheAffichageListeAbsenceProf(QWidget* owner) : TForm(owner) {
    setObjectName("FicheAffichageListeAbsenceProf");
    PanelAffichage = vcl::Child<TVyxPanel>(this, "PanelAffichage");
    PanelAffichage->SetBevelOuter(TBevelCut::bvNone);
    PanelTitre = vcl::Child<TVyxPanel>(PanelAffichage, "PanelTitre").Color(kCouleurTitreListeAbsProf);
    PanelTitre->Font().SetStyle(fsBold);
    PanelTitre->SetCaption(TraduireCle("EcnAffListeAbsenceProfTitre"));
    PanelPeriode = vcl::Child<TVyxPanel>(PanelAffichage, "PanelPeriode").Color(kCouleurTitreListeAbsProf);
    PanelPeriode->SetBevelOuter(TBevelCut::bvNone);
    PanelListe = vcl::Child<TVyxPanel>(PanelAffichage, "PanelListe");
    PanelListe->SetBevelOuter(TBevelCut::bvNone);
    PanelFond = vcl::Child<TVyxPanel>(PanelListe, "PanelFond");
    PanelFond->SetBevelOuter(TBevelCut::bvNone);
    PanelFond->SetCaption(TraduireCle("EcnAffListeAbsenceProfTitreFond"));

    ListeDesAbsences = vcl::Child<TVyxSortedStringList>(PanelFond, "ListeDesAbsences");
    auto* l = ListeDesAbsences->Liste;
    l->SetFixedRows(1);
    l->SetFixedCols(0);
    l->SetVyxOptions(0);
    ListeDesAbsences->SetNombreTris(1);
    // The list asks here whether a grid row has data behind it. The rows live in memory and are
    // reached by position, so moving to the next row is the same question, and the two cursor
    // callbacks below have nothing to save or restore.
    ListeDesAbsences->SurAccederAuPremier = [](TObject*, TListCoord c) {
        const TFicheAffichageListeAbsenceProf* f = FicheListeAbsenceProf();
        return f && LigneAfficheeAbsences(LigneDeLaGrilleListeAbsProf(f->ListeDesAbsences->Liste, c.Y)) != nullptr;
    };
    ListeDesAbsences->SurAvancer = ListeDesAbsences->SurAccederAuPremier;
    ListeDesAbsences->SurSauverPointeurs = [](TObject*) {};
    ListeDesAbsences->SurRestaurerPointeurs = [](TObject*) {};
    ListeDesAbsences->SurTrierColonnes = [this](TObject*, TypeTrisChanges) { ListeDesAbsencesSurTrierColonnes(); };
    ListeDesAbsences->SurParseur = [](TObject*, const std::string& texte) { return LigneDuProfesseurNomme(texte); };
    l->OnMouseMove = [this](TObject*, TShiftState, int x, int y) { ListeDesAbsencesMouseMove(x, y); };
    ListeDesAbsences->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, int x, int y) {
        if (b == TMouseButton::mbLeft) ListeDesAbsencesMouseUp(x, y);
    };
    ListeDesAbsences->SurSelection = [this](TObject*) { ListeDesAbsencesSurSelection(); };

    ListeTotalite = vcl::Child<TVyxStringList>(PanelFond, "ListeTotalite");
    ListeTotalite->SetFixedRows(0);
    ListeTotalite->SetFixedCols(0);
    ListeTotalite->SetVyxOptions(SansSelection);
    ListeTotalite->SetScrollBars(TScrollStyle::ssNone);
    // Accepting the first row and refusing any next one limits this list to its single totals
    // line.
    ListeTotalite->SurAccederAuPremier = [](TObject*, TListCoord) { return true; };
    ListeTotalite->SurAvancer = [](TObject*, TListCoord) { return false; };
    DeclarerColonnes();
    PanelAffichage->Hide();
}

TFicheAffichageListeAbsenceProf::~TFicheAffichageListeAbsenceProf() = default;

// The drawing callbacks capture the name and title by value because they are called long after the
// loop's variables are gone.
void TFicheAffichageListeAbsenceProf::DeclarerColonnes() {
    for (const ColonneListeAbsProf& col : kColonnesListeAbsProf) {
        const std::string nom = col.Nom, titre = TraduireCle(col.Titre);
        ListeDesAbsences->AjouterColonne(
            nom, nom == "ColStatutMotifAbsence" ? 40 : 200,
            [titre](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) { DessinerTitreListeAbsProf(l, r, titre); }, nullptr,
            [nom](TVyxCustomList* l, int, int row, TRect& r, TListVyxDrawState etat) { DessinerCelluleListeAbsProf(nom, l, row, r, etat); },
            nullptr, nom == "ColStatutMotifAbsence" ? TraduireCle("EcnAffListeAbsencePRofStatutM") : std::string());
    }
    ListeDesAbsences->DefinirLibelleTri(1, TraduireCle("TvlConstTri1A"));
    // Takes the column from the module state, so the sort marker agrees with the order the rows
    // are really in when the form is created again.
    ListeDesAbsences->DefinirColonneTri(1, ColonneTriAbsencesProfesseurs());

    ListeTotalite->AjouterColonne(
        "Col1", 200, nullptr, nullptr,
        [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
            TCanvas& c = l->Canvas();
            c.Brush.Color = clBtnFace;
            c.FillRect(r);
            c.Font.SetStyle(fsBold);
            c.Font.SetColor(clBlack);
            DessinerTexteCellule(c, r, 2, 0, TraduireCle("EcnAffListeAbsenceProfTotaux"), kFormatListeAbsProf);
        },
        nullptr, "");
    // The total is read at each painting, so invalidating the list after a rebuild is enough to
    // refresh it.
    ListeTotalite->AjouterColonne(
        "Col2", 60, nullptr, nullptr,
        [](TVyxCustomList* l, int, int, TRect& r, TListVyxDrawState) {
            TCanvas& c = l->Canvas();
            c.Brush.Color = kCouleurTotalListeAbsProf;
            c.FillRect(r);
            c.Font.SetStyle(fsBold);
            c.Font.SetColor(clBlack);
            DessinerTexteCellule(c, r, 2, 0, DureeEnTexteListeAbsProf(DureeTotaleAbsencesProfesseurs()), kFormatListeAbsProf);
        },
        nullptr, "");
}

// The selection and the detail pane refer to positions in the old rows, so both are dropped before
// the rebuild.
void TFicheAffichageListeAbsenceProf::ModificationPeriode(const PeriodeDates& periode) {
    Periode = periode;
    FermerDetail();
    ListeDesAbsences->ViderSelection();
    Reconstruire();
}

void TFicheAffichageListeAbsenceProf::Reconstruire() {
    ConstruireListeAbsencesProfesseurs(Periode);
    Disposer();
}

// Keeps the same absence selected through a sort. Its position changes but its LigneAffichee does
// not, so that index is noted first and looked up afterwards: a row of index 4 that moves from
// position 2 to position 1 is selected again at 1.
void TFicheAffichageListeAbsenceProf::ListeDesAbsencesSurTrierColonnes() {
    const LigneAbsenceProfesseur* choisie =
        ListeDesAbsences->NombreLignesSelectionnees() ? LigneAfficheeAbsences(ListeDesAbsences->LigneSelectionnee(1)) : nullptr;
    const int32_t indice = choisie ? choisie->LigneAffichee : -1;
    ListeDesAbsences->ViderSelection();
    TrierListeAbsencesProfesseurs(ListeDesAbsences->LireColonneTri(1));
    for (uint32_t i = 1; indice >= 0 && i <= NombreLignesAffichees(); ++i)
        if (LigneAfficheeAbsences(int(i))->LigneAffichee == indice) {
            ListeDesAbsences->SelectionnerLigne(int(i));
            ListeDesAbsences->MontrerSelection();
        }
    ListeDesAbsences->Invalidate();
}

void TFicheAffichageListeAbsenceProf::ListeDesAbsencesMouseMove(int x, int y) {
    auto* l = ListeDesAbsences->Liste;
    TInfosDessin i;
    l->CalculerInfosDessin(i);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, i);
    // The test on EtendueY excludes the empty area under the last row; the title row is excluded
    // by its null row.
    const bool donnee = c.X >= 0 && y < i.EtendueY && LigneAfficheeAbsences(LigneDeLaGrilleListeAbsProf(l, c.Y));
    l->SetCursor(donnee ? TCursor(crHandPoint) : crDefault);
}

namespace {

// A merged line yields one entry per absence it gathers, a lone line a single entry. The callback
// answers False so that the walk reaches them all.
ObjetInfosDiverses ObjetDetailListeAbsProf(int ligne) {
    ObjetInfosDiverses o;
    ParcourirAbsencesDeLaLigne(
        [](const LigneAbsenceProfesseur& a, void* v) {
            static_cast<ObjetInfosDiverses*>(v)->AbsencesProf.push_back({a.Professeur, a.PremierePlace, a.DernierePlace});
            return false;
        },
        ligne, &o);
    return o;
}

std::string TitreDetailListeAbsProf(const LigneAbsenceProfesseur& l) {
    return TraduireCle("EcnAffListeAbsenceProfDetail") + NomProfesseurListeAbsProf(l.Professeur) + " " + l.Periode;
}

} // namespace

// The information pane is shared between several kinds of content, so it is closed only when it
// holds the teacher-absence detail.
void TFicheAffichageListeAbsenceProf::FermerDetail() {
    const TFicheListeInfoDiverses* f = FicheListeInfoDiverses();
    if (f && f->Genre == kInfosCoursAbsenceProf) FermerListeInfoDiverses(PositionDetail);
}

// Uses the click to decide whether data was hit, but takes the row from the selection. A click off
// the data, or with nothing selected, closes the detail; an open detail of this kind is refilled
// in place; a pane showing another kind is left alone; otherwise the pane is opened at the
// pointer, in screen coordinates.
void TFicheAffichageListeAbsenceProf::ListeDesAbsencesMouseUp(int x, int y) {
    auto* l = ListeDesAbsences->Liste;
    TInfosDessin i;
    l->CalculerInfosDessin(i);
    const TListCoord c = l->CalculerCelluleDuPoint(x, y, i);
    const bool donnee = c.X >= 0 && y < i.EtendueY && LigneAfficheeAbsences(LigneDeLaGrilleListeAbsProf(l, c.Y));
    const int choisie = ListeDesAbsences->NombreLignesSelectionnees() ? ListeDesAbsences->LigneSelectionnee(1) : 0;
    const LigneAbsenceProfesseur* ligne = LigneAfficheeAbsences(choisie);
    if (!donnee || !ligne) return FermerDetail();
    if (ListeInfoDiversesOuverte()) {
        const TFicheListeInfoDiverses* f = FicheListeInfoDiverses();
        if (!f || f->Genre != kInfosCoursAbsenceProf) return;
        RemplirListeInfoDiverses(kInfosCoursAbsenceProf, ObjetDetailListeAbsProf(choisie), TitreDetailListeAbsProf(*ligne));
        return;
    }
    const QPoint sous = l->Client()->mapToGlobal(QPoint(x, y));
    AfficherListeInfoDiverses(kInfosCoursAbsenceProf, ObjetDetailListeAbsProf(choisie), sous.x(), ListeDesAbsences->Width(), nullptr,
                              false, TitreDetailListeAbsProf(*ligne), sous.y());
}

// Refreshes a detail that is already open when the selection moves; opening one is left to the
// mouse release.
void TFicheAffichageListeAbsenceProf::ListeDesAbsencesSurSelection() {
    const int choisie = ListeDesAbsences->NombreLignesSelectionnees() ? ListeDesAbsences->LigneSelectionnee(1) : 0;
    const LigneAbsenceProfesseur* ligne = LigneAfficheeAbsences(choisie);
    const TFicheListeInfoDiverses* f = FicheListeInfoDiverses();
    if (ligne && ListeInfoDiversesOuverte() && f && f->Genre == kInfosCoursAbsenceProf)
        RemplirListeInfoDiverses(kInfosCoursAbsenceProf, ObjetDetailListeAbsProf(choisie), TitreDetailListeAbsProf(*ligne));
}

void TFicheAffichageListeAbsenceProf::Disposer() {
    const int lignes = int(NombreLignesAffichees());
    ListeDesAbsences->DefinirNombreLignes(lignes, 2, 0);
    auto* l = ListeDesAbsences->Liste;
    const int hauteurLigne = l->DefaultRowHeight();
    ListeTotalite->DefinirNombreLignes(1, 2, 0);
    const int hauteurTotaux = hauteurLigne + 1;
    // the header strip of the sort cursor and the title row above the data rows
    const int besoin = ListeDesAbsences->Entete()->Height() + (l->FixedRows() + lignes) * (hauteurLigne + l->ListLineWidth()) + 4;
    // The list takes the height it needs, but leaves room for the totals line under it. If it
    // needs 233 pixels with a 19-pixel totals line, a 400-pixel panel gives it 233, while a
    // 200-pixel panel gives it 177 and the rows scroll.
    const int hauteur = std::max(0, std::min(PanelListe->Height() - hauteurTotaux - 4, besoin));
    const int largeur = std::max(0, std::min(ListeDesAbsences->CalculerLargeurTotale() + 24, PanelListe->Width() - 5));
    PanelFond->SetBounds(0, 0, largeur, PanelListe->Height());
    const bool visibles = lignes > 0;
    ListeDesAbsences->SetVisible(visibles);
    ListeTotalite->SetVisible(visibles);
    // The caption doubles as the message shown in place of the two hidden lists when there are no
    // rows.
    PanelFond->SetCaption(visibles ? std::string() : TraduireCle("EcnAffListeAbsenceProfTitreFond"));
    ListeDesAbsences->SetBounds(0, 0, largeur, hauteur);
    ListeDesAbsences->Disposer();
    // Read after the list has its new bounds and layout, since the visible row count depends on
    // them. With 11 rows including the title and 8 visible, 8 + 1 differs from 11, so the totals
    // line is made 19 pixels narrower.
    const bool ascenseur = l->VisibleRowCount() + l->FixedRows() != l->RowCount();
    ListeTotalite->SetBounds(0, hauteur, std::max(0, largeur - (ascenseur ? 19 : 0)), hauteurTotaux);
    ListeDesAbsences->Invalidate();
    ListeTotalite->Invalidate();
}

// With a null host the outer bounds are kept and only the inside is laid out again.
void TFicheAffichageListeAbsenceProf::Redimensionner(QWidget* hote) {
    if (hote) PanelAffichage->SetBounds(5, 5, std::max(0, hote->width() - 10), std::max(0, hote->height() - 10));
    const int w = PanelAffichage->Width(), h = PanelAffichage->Height();
    PanelTitre->SetBounds(0, 0, w, 22);
    PanelPeriode->SetBounds(0, 22, w, 30);
    PanelListe->SetBounds(0, 56, w, std::max(0, h - 56));
    const int classe = ClasseListeAbsProf();
    // Both lists get the same font and row height, and this comes before Disposer, which computes
    // heights from the row height.
    for (TVyxCustomList* l : {static_cast<TVyxCustomList*>(ListeDesAbsences->Liste), static_cast<TVyxCustomList*>(ListeTotalite)}) {
        l->Font().SetSize(TaillePoliceListe(classe));
        l->SetDefaultRowHeight(HauteurLigneListe(classe));
    }
    // The totals label spans the four columns before the course time, so the total lines up under
    // its column. In class 3 they add up to 180 + 220 + 180 + 40 = 620, which makes Col1 622 wide
    // and Col2 70.
    int quatre = 0;
    for (const ColonneListeAbsProf& c : kColonnesListeAbsProf) {
        ListeDesAbsences->EcrireLargeurColonneNommee(c.Nom, LargeurColonneListeAbsProf(c));
        if (std::string(c.Nom) != "ColDureeCours") quatre += LargeurColonneListeAbsProf(c);
    }
    ListeTotalite->EcrireLargeurColonneNommee("Col1", quatre + 2);
    ListeTotalite->EcrireLargeurColonneNommee("Col2", LargeurColonneListeAbsProf(kColonnesListeAbsProf[4]));
    Disposer();
}

// Null while the form is not displayed, so callers test it before use.
TFicheAffichageListeAbsenceProf* FicheListeAbsenceProf() { return ecranListeAbsProf.FicheAffichee(); }

// The two pictures are registered under the names the status cells load, so this has to run before
// the page is first drawn.
void InitialiserListeAbsencesProfesseurs() {
    RegisterResource("MOTIF_A", TResourceType::Bitmap, [] { return DessinerStatutListeAbsProf("A", QColor(40, 90, 170)); });
    RegisterResource("MOTIF_P", TResourceType::Bitmap, [] { return DessinerStatutListeAbsProf("P", QColor(200, 90, 30)); });
    TVueCoquille page;
    page.Activer = [](QWidget* h, int32_t) { ecranListeAbsProf.Afficher(h); };
    page.Desactiver = [] { ecranListeAbsProf.Retirer(); };
    page.Actualiser = [](int32_t) { ecranListeAbsProf.Actualiser(); };
    page.Redimensionner = [] { ecranListeAbsProf.Redimensionner(); };
    InscrirePageDonneeProfesseur(kPageAbsencesProfesseurs, std::move(page));
}

// The screen is finished before the rows are emptied, as its drawing callbacks read them.
void FinaliserListeAbsencesProfesseurs() {
    ecranListeAbsProf.Finaliser();
    ViderListeAbsencesProfesseurs();
}

} // namespace tvl
