// The pupil absence grid's drawing: what a cell shows of the shown pupils' absences, lateness,
// exclusions, visits and roll calls, the course blocks' colours, the day buttons and the open/close
// button of the last absence. A cell reads only the common reasons the grid model keeps per place:
// it is drawn on every paint.
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"

#include <QPainter>
#include <algorithm>

#include "controls/AdministrationPourEcrans.h"
#include "controls/MarquesGrille.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDessin.h"
#include "foundation/Couleurs.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlMotifRetard.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"
#include "tables/viescolaire/TvlPunition.h"

namespace tvl {

namespace {

// Colours are written blue first, as 0x00BBGGRR, so 0x0000FF is pure red, 0x008000 a mid green and
// 0x0033FF an orange red.
constexpr vcl::TColor kCouleurGrilleAbsRet = 0xA4A0A0;
constexpr vcl::TColor kCouleurNeutreBlocAbsRet = 0x949494;
constexpr vcl::TColor kCouleurRougeAbsRet = 0x0000FF;
constexpr vcl::TColor kCouleurVerteVisiteAbsRet = 0x008000;
constexpr vcl::TColor kCouleurCadreBlocAbsRet = 0x0033FF;
constexpr vcl::TColor kCouleurTraitExclusionAbsRet = 0x0033FF;

// Reason 0 and negative values give white without reading the store, and so does a number whose
// record cannot be read. A caller that must tell "no absence" or "mixed" apart has to test for it
// before asking for a colour.
vcl::TColor CouleurMotifAbsenceAbsRet(int32_t motif) {
    if (motif <= 0) return vcl::clWhite;
    const auto m = LireEnregistrement<MotifAbsence>(uint32_t(motif));
    return m ? vcl::TColor(m->Couleur) : vcl::clWhite;
}

vcl::TColor CouleurMotifRetardAbsRet(int32_t motif) {
    if (motif <= 0) return vcl::clWhite;
    const auto m = LireEnregistrement<MotifRetard>(uint32_t(motif));
    return m ? vcl::TColor(m->Couleur) : vcl::clWhite;
}

LongSet ElevesAffichesAbsRet() {
    LongSet s{};
    for (uint32_t e : ElevesGrilleAbsence()) LongSetAjouter(e, s);
    return s;
}

// Mixed common reasons and marks that cannot tell one pupil from another: hatched in red.
void HachurerRougeAbsRet(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor fond = kCouleurRougeAbsRet) {
    HachurerRectangle(c, r, 4, CouleurTexteContrastee(fond), kCouleurRougeAbsRet);
}

int32_t SemaineAbsRet() { return EtatAbsRet().SemaineCourante; }

// The ends may come in either order, since a slide can run backwards: with a = 9 and b = 4, places
// 4 to 9 are inside, both ends included.
bool PlaceDansGlisseAbsRet(int32_t p, int32_t a, int32_t b) { return p >= std::min(a, b) && p <= std::max(a, b); }

// The glyphs of the day buttons (a down arrow to put the day, an up arrow to take it away) and of
// the open/close button (an open and a closed padlock).
QImage DessinerFlecheJourAbsRet(bool enlever) {
    QImage img(12, 10, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(enlever ? QColor(200, 0, 0) : QColor(0, 0, 160));
    QPolygonF t;
    if (enlever) t << QPointF(1, 9) << QPointF(11, 9) << QPointF(6, 1);
    else t << QPointF(1, 1) << QPointF(11, 1) << QPointF(6, 9);
    p.drawPolygon(t);
    return img;
}

} // namespace

QImage DessinerCadenasAbsRet(bool ouvert) {
    QImage img(14, 14, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 60, 60), 1.5));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, so 180 * 16 is the upper half circle. The
    // open shackle is shifted right, from 6 to 12 instead of 3.5 to 10.5, and so stands off centre
    // over the body, which spans 2 to 12.
    if (ouvert) p.drawArc(QRectF(6, 1, 6, 8), 0, 180 * 16);
    else p.drawArc(QRectF(3.5, 1, 7, 8), 0, 180 * 16);
    p.setBrush(ouvert ? QColor(0, 160, 0) : QColor(200, 0, 0));
    p.drawRect(QRectF(2, 6, 10, 7));
    return img;
}

// ActualiserFlechesJours and PlacerBoutonOuverture ask LoadResource for these same four names, so
// a name changed here must change there too.
void InscrireGlyphesDessinGrilleAbsRet() {
    vcl::RegisterResource("A_METTRE", vcl::TResourceType::Bitmap, [] { return DessinerFlecheJourAbsRet(false); });
    vcl::RegisterResource("A_ENLEVE", vcl::TResourceType::Bitmap, [] { return DessinerFlecheJourAbsRet(true); });
    vcl::RegisterResource("OUVERTE", vcl::TResourceType::Bitmap, [] { return DessinerCadenasAbsRet(true); });
    vcl::RegisterResource("FERME", vcl::TResourceType::Bitmap, [] { return DessinerCadenasAbsRet(false); });
}

// ---------------------------------------------------------------- the grid

void TFicheGrilleAbsRet::CreerGrilleAbsRet() {
    // This call fills GrilleAbsRet, so the raw pointer g can be taken only after it. The drawing
    // callback keeps that pointer: if the grid is made anew, the callbacks below must be set again
    // on the new one.
    GrilleAbsenceCreerGrille(GrilleAbsRet, PanelGrilleAbsRet, OptionBlocsGrilleAbsRet(), PleinEcran, 0, 0,
                             EtatAbsRet().SemaineCourante, NombreJoursOuvres());
    TGrilleZoom* g = GrilleAbsRet.get();
    g->setObjectName("GrilleAbsRet");
    g->SetGrilleColor(kCouleurGrilleAbsRet);
    g->OnDrawCell = [this, g](vcl::TObject*, int colonne, int ligne, const vcl::TRect& r) {
        GrilleAbsRetDrawCell(g->PanelCellules()->Canvas(), colonne, ligne, r);
    };
    g->SurRequeteSeparateurGrille = [this](vcl::TObject*, TDirectionCadre d, TCoordonneeGrille c) {
        return GrilleAbsRetSurRequeteSeparateurGrille(d, c);
    };
    ReponsesGrille& h = g->Reponses;
    // The course blocks draw the one pupil's sanction period over a half-day, else its roll calls:
    // a pupil excluded from the school that day has no roll call to show.
    h.MarqueAppel = [](uint32_t place) -> uint8_t {
        // With no pupil or several the answer is 0, because one mark cannot stand for different
        // pupils.
        if (ElevesGrilleAbsence().size() != 1) return 0;
        if (const uint8_t sanction = GrilleAbsenceMarqueSanction(int32_t(place))) return sanction;
        return GrilleAbsenceMarqueAppel(int32_t(place));
    };
    h.RetardSurGrille = [this](uint32_t place) { return RetardSurGrille(int32_t(place)); };
    h.ExclusionSurGrille = [this](uint32_t place) { return ExclusionSurGrille(int32_t(place)); };
    h.PassageInfirmerieSurGrille = [this](uint32_t place, uint32_t& visite) {
        return PassageInfirmerieSurGrille(int32_t(place), visite);
    };
    // The two outputs are passed on in the opposite order to this callback's own parameters. Both
    // are int32_t references, so exchanging them by mistake would still compile.
    h.ExclusionDuCours = [](uint32_t cours, int32_t& premiere, int32_t& longueur) {
        const std::vector<uint32_t>& eleves = ElevesGrilleAbsence();
        if (eleves.size() != 1) return false;
        return EleveExclusionPendantCoursDetail(cours, eleves.front(), SemaineAbsRet(), longueur, premiere);
    };
    h.CouleurPlace = [this](uint32_t place, vcl::TColor& couleur) {
        couleur = CouleurBlocCours(int32_t(place));
        return true;
    };
    h.CouleurExclusion = [this] { return CouleurCadreBlocCours(); };
    h.NombreElevesAffiches = [] { return int32_t(ElevesGrilleAbsence().size()); };
    h.ModeSaisie = [] { return EtatAbsRet().GenreSaisie; };
    h.MotifAbsenceCommun = [](uint32_t place) { return DonnerMotifCommunColonne(GrilleEcranAbsences(), int32_t(place)); };
    h.MotifRetardCommun = [](uint32_t place) { return DonnerMotifRetardCommunPlace(GrilleEcranAbsences(), int32_t(place)); };
}

uint8_t TFicheGrilleAbsRet::OptionBlocsGrilleAbsRet() const {
    // the base keeps no setting to show the room in the entry grid: it is left out
    return 4;
}

// The block content and the number of days are set before Dimensionner, so that the layout is
// worked out from the new values. Nothing happens until CreerGrilleAbsRet has made the grid.
void TFicheGrilleAbsRet::DimensionnerGrilleAbsRet() {
    TGrilleZoom* g = GrilleAbsRet.get();
    if (!g) return;
    g->ChangerContenuBlocs(OptionBlocsGrilleAbsRet());
    g->Redimensionner(NombreJoursOuvres());
    g->Dimensionner();
}

TSeparateurGrille TFicheGrilleAbsRet::GrilleAbsRetSurRequeteSeparateurGrille(TDirectionCadre, TCoordonneeGrille cellule) {
    return GrilleAbsRet ? GrilleAbsRet->TypeSeparateur(cellule.X, cellule.Y) : TSeparateurGrille::ssPlein;
}

// Paints one cell in layers, each over the one before, so the order of the steps decides what
// stays visible. The out-of-school hatching replaces steps 2 to 4, while visits and roll calls are
// still drawn over it. With one pupil, steps 2 to 4 are all tried; otherwise each of them runs
// only in its own entry mode.
void TFicheGrilleAbsRet::GrilleAbsRetDrawCell(vcl::TCanvas& c, int32_t colonne, int32_t ligne, const vcl::TRect& r) {
    TGrilleZoom* g = GrilleAbsRet.get();
    if (!g) return;
    g->DessinerCelluleZoom(c, r, colonne, ligne);
    const EtatGrilleAbsRet& e = EtatAbsRet();
    const int32_t ppj = std::max(1, PlacesParJourGrille());
    // PremierJour counts from 1, hence the - 1. With 10 places a day and PremierJour = 2, column 2
    // and row 3 give (2 + 2 - 1) * 10 + 3 = place 33 of the week.
    const int32_t p = (colonne + g->PremierJour() - 1) * ppj + ligne;
    const int32_t semaine = e.SemaineCourante;
    // p is a place within the week, while P also takes the week into account. The common reasons
    // are looked up with p, the date and the exclusion drawing use P. Both are plain integers, so
    // the compiler will not catch one used for the other.
    const uint32_t P = ConvertirPlaceSemaineEnPlace(p, semaine);
    const double D = ConvertirPlaceEnDate(P);
    const size_t eleves = ElevesGrilleAbsence().size();
    const bool unEleve = eleves == 1;
    // With several weeks chosen a cell stands for more than one date, so the tests on the school
    // year and on holidays are left out and the half-day test alone decides.
    const bool uneSemaine = TMethodesDomaine::NombreSemaines(VieScolaire.Semaines) == 1;
    const CalendrierBase calendrier = LireCalendrier();
    // 1. out of school: no absence, lateness or exclusion over the hatching
    const bool horsEcole =
        EstDemiJourneeNonOuvree(p) || (uneSemaine && (D < calendrier.PremierJour || D > calendrier.DernierJour || EstJourFerie(D)));
    c.Pen.Width = 1;
    if (horsEcole) HachurerRectangle(c, r, 4, vcl::clBlack, vcl::clWhite);
    else {
        // 2. absences
        if (unEleve || e.GenreSaisie == kSaisieAbsence) {
            const int32_t motif = DonnerMotifCommunColonne(GrilleEcranAbsences(), p);
            // The preview shows what the slide would do before it is recorded. It stays on while
            // PlageEnValidation is set, whatever the entry mode.
            const bool apercu = (e.GenreSaisie == kSaisieAbsence && CelluleSaisissable) || PlageEnValidation;
            bool rempli = false;
            if (apercu) {
                const bool dansGlisse = PlaceDansGlisseAbsRet(p, DebutGlisse, FinGlisse);
                // Inside the slide the background of each cell is worked out from the slide's
                // first place, so the whole range previews one action. If the slide starts on
                // place 12, which already has the chosen reason, places 12 to 15 are all shown as
                // being cleared.
                const int32_t origine = dansGlisse ? DebutGlisse : p;
                // A mixed reason is hatched only outside the slide; inside it, the colour of the
                // coming result takes over.
                if (!dansGlisse && motif == kMotifGrilleMelange) {
                    HachurerRougeAbsRet(c, r);
                } else {
                    vcl::TColor couleur = kCouleurGrilleAbsRet;
                    CouleurMotifCellule(origine, couleur);
                    c.Brush.Style = vcl::TBrushStyle::bsSolid;
                    c.Brush.Color = couleur;
                    c.FillRect(r);
                    // A cell left in the grid colour holds no absence to show, or one about to be
                    // cleared, so it must not get the grey marks below.
                    rempli = couleur != kCouleurGrilleAbsRet;
                }
            } else if (motif == kMotifGrilleMelange) {
                HachurerRougeAbsRet(c, r);
            } else if (motif != kMotifGrilleAucun) {
                c.Brush.Style = vcl::TBrushStyle::bsSolid;
                c.Brush.Color = CouleurMotifAbsenceAbsRet(motif);
                c.FillRect(r);
                rempli = true;
            }
            // This tests the reason held by the grid model, not the previewed colour, so the
            // button does not follow a slide that is still being made.
            if (motif != kMotifGrilleMelange && motif != kMotifGrilleAucun) PlacerBoutonOuverture(colonne, ligne, r);
            // In the other entry modes the absence is background information, and the grey marks
            // set it apart from what is being entered.
            if (rempli && e.GenreSaisie != kSaisieAbsence) HachurerCelluleGrille(c, r, 10, g, colonne, ligne, kGrisMarques);
        }
        // 3. lateness
        if (unEleve || e.GenreSaisie == kSaisieRetard) {
            const int32_t retard = DonnerMotifRetardCommunPlace(GrilleEcranAbsences(), p);
            if (retard == kMotifGrilleMelange) HachurerRougeAbsRet(c, r);
            else if (retard != kMotifGrilleAucun)
                DessinerRetardCellule(c, r, e.GenreSaisie != kSaisieRetard, CouleurMotifRetardAbsRet(retard), g, colonne, ligne);
        }
        // 4. exclusions from course
        if (unEleve || e.GenreSaisie == kSaisieExclusion) {
            if (eleves <= 1) {
                // Exclusion entry can get here with no pupil shown. The number 0 then stops the
                // drawing, and front() is not called on an empty list.
                const uint32_t eleve = unEleve ? ElevesGrilleAbsence().front() : 0;
                // The cell draws the exclusion only where the pupil has no course. Over a course,
                // the block gets it through the ExclusionDuCours answer.
                if (eleve != 0 && ExclusionSurGrille(p) && TrouverCoursEleveAPlace(eleve, p, semaine) == 0)
                    DessinerExclusionEleveGrille(c, r, ligne, P, eleve);
            } else if (ExclusionSurGrille(p)) {
                HachurerRougeAbsRet(c, r);
            }
        }
    }
    // 5. infirmary visits
    uint32_t visite = 0;
    if (PassageInfirmerieSurGrille(p, visite)) {
        if (unEleve) {
            // The visit is followed up and down the column for as long as the neighbouring places
            // give the same visit number. The limits 0 and ppj keep the search inside the day, so
            // a visit does not run on into the next column.
            int32_t debut = ligne, fin = ligne;
            uint32_t autre = 0;
            while (debut > 0 && PassageInfirmerieSurGrille(p - (ligne - debut) - 1, autre) && autre == visite) --debut;
            while (fin + 1 < ppj && PassageInfirmerieSurGrille(p + (fin - ligne) + 1, autre) && autre == visite) ++fin;
            // The rectangle covers the whole visit and assumes rows of equal height. For a visit
            // on rows 3 to 5, painting row 4 with h = 20 and a top of 80 gives 60 to 120, and rows
            // 3 and 5 give the same rectangle.
            const int h = r.Height();
            DessinerPassageInfirmerie(c, vcl::Rect(r.Left, r.Top - (ligne - debut) * h, r.Right, r.Bottom + (fin - ligne) * h));
        } else {
            HachurerRougeAbsRet(c, r, kCouleurVerteVisiteAbsRet);
        }
    }
    // 6. roll calls over the half-day
    if (unEleve) {
        const uint8_t marque = GrilleAbsenceMarqueAppel(p);
        if (marque != 0) {
            // The clamp keeps both half-days within the column even if the first afternoon place
            // lies outside the day. With 10 places and midday at 5, row 7 belongs to 5 to 10, so
            // the mark runs from two rows above this cell's top to three rows below it.
            const int32_t midi = std::clamp(PremierePlaceApresMidiGrille(), 0, ppj);
            const int32_t debut = ligne >= midi ? midi : 0, fin = ligne >= midi ? ppj : midi;
            const int h = r.Height();
            DessinerAppelDemiJournee(c, vcl::Rect(r.Left, r.Top - (ligne - debut) * h, r.Right, r.Top + (fin - ligne) * h), marque);
        }
    }
    // 7, 8. the grid colour back, and the midday line over the afternoon's first row
    c.Brush.Color = g->GrilleColor();
    if (ligne == PremierePlaceApresMidiGrille()) DessinerLigneMidi(c, r, r.Top - 2);
}

void DessinerExclusionEleveGrille(vcl::TCanvas& c, const vcl::TRect& r, int32_t ligne, uint32_t place, uint32_t eleve) {
    TTableStockage* eleves = UniteEleves().Table();
    TTableStockage* punitions = UnitePunitions().Table();
    if (!eleves || !punitions) return;
    // The search below moves the cursors of both tables. The guards hold their positions, so that
    // painting a cell does not disturb code that relies on the current record.
    TPositionSauvee gardeEleves(eleves), gardePunitions(punitions);
    if (!StockageAllerAuRecord(eleves, eleve) || !EleveExclusionAPlace(place)) return;
    const int32_t ppj = std::max(1, PlacesParJourGrille());
    const Punition& pu = PunitionCourante();
    // The remainder turns the exclusion's place into a row of its day: place 43 with 10 places a
    // day is row 3. A duration of 0 still draws one row.
    const int32_t debut = pu.PlaceExclusion % ppj, longueur = std::max(1, pu.Duree);
    const int h = r.Height();
    // The top is counted back from the painted row, so each cell of the exclusion finds the same
    // rectangle. With h = 20 and a start on row 3, row 4 at top 80 gives 80 - 20 + 5 = 65, and row
    // 3 at top 60 gives 65 as well.
    const int haut = r.Top - (ligne - debut) * h + 5;
    const vcl::TRect marque = vcl::Rect(r.Left + 4, haut, r.Right, haut + longueur * h);
    DessinerExclusionCellule(c, marque, kCouleurTraitExclusionAbsRet);
}

// Gives the colour a place would have once the current slide is applied. Outside the slide a mixed
// reason must be dealt with by the caller, as the cell drawing does, because no colour is provided
// for it here.
void TFicheGrilleAbsRet::CouleurMotifCellule(int32_t placeSemaine, vcl::TColor& couleur) const {
    const int32_t motif = DonnerMotifCommunColonne(GrilleEcranAbsences(), placeSemaine);
    const int32_t courant = MotifAbsenceChoisiGrille();
    if (PlaceDansGlisseAbsRet(placeSemaine, DebutGlisse, FinGlisse)) {
        // Entering the reason a place already has removes it. The max brings a negative choice to
        // 0, so "no reason chosen" matches absences recorded without a reason.
        if (motif == std::max(0, courant)) couleur = kCouleurGrilleAbsRet;  // these absences will be taken away
        else if (courant <= 0) couleur = vcl::clWhite;
        else couleur = CouleurMotifAbsenceAbsRet(courant);
        return;
    }
    couleur = motif == kMotifGrilleAucun || motif == 0 ? kCouleurGrilleAbsRet : CouleurMotifAbsenceAbsRet(motif);
}

// The first match wins: a definite lateness, then the slide's preview, then the common absence
// reason, and last the neutral grey. A mixed lateness is passed over, so the block then takes its
// colour from the absence.
vcl::TColor TFicheGrilleAbsRet::CouleurBlocCours(int32_t placeSemaine) const {
    const int32_t retard = DonnerMotifRetardCommunPlace(GrilleEcranAbsences(), placeSemaine);
    // 0 is a lateness without a reason, which is different from no lateness at all, and it shows
    // white.
    if (retard == 0) return vcl::clWhite;
    if (retard != kMotifGrilleAucun && retard != kMotifGrilleMelange) return CouleurMotifRetardAbsRet(retard);
    const EtatGrilleAbsRet& e = EtatAbsRet();
    if (((e.GenreSaisie == kSaisieAbsence && CelluleSaisissable) || PlageEnValidation) &&
        PlaceDansGlisseAbsRet(placeSemaine, DebutGlisse, FinGlisse)) {
        vcl::TColor couleur = kCouleurNeutreBlocAbsRet;
        CouleurMotifCellule(placeSemaine, couleur);
        return couleur;
    }
    const int32_t motif = DonnerMotifCommunColonne(GrilleEcranAbsences(), placeSemaine);
    if (motif == kMotifGrilleAucun || motif == kMotifGrilleMelange) return kCouleurNeutreBlocAbsRet;
    return CouleurMotifAbsenceAbsRet(motif);
}

vcl::TColor TFicheGrilleAbsRet::CouleurCadreBlocCours() const { return kCouleurCadreBlocAbsRet; }

bool TFicheGrilleAbsRet::RetardSurGrille(int32_t placeSemaine) const {
    // A mixed lateness counts too: the answer is false only when the model reports none.
    return DonnerMotifRetardCommunPlace(GrilleEcranAbsences(), placeSemaine) != kMotifGrilleAucun;
}

bool TFicheGrilleAbsRet::ExclusionSurGrille(int32_t placeSemaine) const {
    if (ElevesGrilleAbsence().empty()) return false;
    return ElevesExclusAPlace(ElevesAffichesAbsRet(), ConvertirPlaceSemaineEnPlace(placeSemaine, SemaineAbsRet()), true);
}

// Finds an infirmary visit at this place for the shown pupils and gives its number. The search
// stops at the first pupil who has one, so with several pupils the number says nothing about the
// others. On false, visite is 0.
bool TFicheGrilleAbsRet::PassageInfirmerieSurGrille(int32_t placeSemaine, uint32_t& visite) const {
    visite = 0;
    TTableStockage* eleves = UniteEleves().Table();
    TTableStockage* passages = UnitePassagesInfirmerie().Table();
    // A negative place must be refused here, before the conversion to an unsigned place.
    if (!eleves || !passages || placeSemaine < 0) return false;
    const uint32_t place = ConvertirPlaceSemaineEnPlace(placeSemaine, SemaineAbsRet());
    TPositionSauvee gardeEleves(eleves), gardePassages(passages);
    for (uint32_t eleve : ElevesGrilleAbsence()) {
        // The visit search takes no pupil number and works on the current pupil, so the cursor has
        // to be moved first. A pupil whose record is not found is skipped.
        if (!StockageAllerAuRecord(eleves, eleve)) continue;
        if (EleveTrouverPassageInfirmerieAPlace(place)) {
            visite = PassageInfirmerieNumeroCourant();
            return true;
        }
    }
    return false;
}

// Repaints a range of week places, given in either order, as one vertical strip per day. With 10
// places a day and PremierJour = 1, places 17 to 32 become rows 7 to 9 of column 1, all of column
// 2 and rows 0 to 2 of column 3.
void TFicheGrilleAbsRet::InvaliderPlageCellules(TCustomGrilleZoom& grille, int32_t premiere, int32_t derniere) {
    const int32_t ppj = std::max(1, PlacesParJourGrille());
    if (premiere > derniere) std::swap(premiere, derniere);
    // Week places count from the week's first day, columns from the first day shown, so the days
    // before it are taken off.
    const int32_t decalage = (grille.PremierJour() - 1) * ppj;
    premiere -= decalage;
    derniere -= decalage;
    const int32_t c1 = premiere / ppj, c2 = derniere / ppj;
    for (int32_t colonne = c1; colonne <= c2; ++colonne) {
        const int32_t debut = colonne == c1 ? premiere % ppj : 0;
        const int32_t fin = colonne == c2 ? derniere % ppj : ppj - 1;
        grille.InvaliderCellule({colonne, debut}, {colonne, fin});
    }
}

// ---------------------------------------------------------------- the day buttons

void TFicheGrilleAbsRet::ActualiserVisibiliteFlechesJours() {
    const EtatGrilleAbsRet& e = EtatAbsRet();
    // The day buttons need the right to modify, no teacher connected, the right to enter absences,
    // absence entry mode and at least one pupil.
    const bool permis = AdministrationEcrans.AccesModification() && ProfesseurConnecte == 0 &&
                        AdministrationEcrans.AutoriseSaisieAbsences() && e.GenreSaisie == kSaisieAbsence &&
                        !ElevesGrilleAbsence().empty();
    const int32_t jours = NombreJoursOuvres();
    // Weeks count from 1, so week 3 starts 14 days after the grid's origin.
    const double premiere = OrigineGrille() + 7.0 * (e.SemaineCourante - 1);
    for (int k = 1; k <= 7; ++k) {
        // k counts worked days, so it is converted to an offset in calendar days before the
        // holiday test; k - 1 alone would give the wrong date after a day that is not worked.
        const bool visible = permis && jours >= k && !EstJourFerie(premiere + ConvertirJourOuvreEnDecalage(k - 1));
        PanelFleche[size_t(k - 1)]->SetVisible(visible);
    }
}

void TFicheGrilleAbsRet::ActualiserFlechesJours() {
    const bool eleves = !ElevesGrilleAbsence().empty();
    const int32_t ppj = std::max(1, PlacesParJourGrille());
    for (int k = 0; k < 7; ++k) {
        TVyxSpeedButton* b = BtnFleche[size_t(k)];
        // The button offers to take the day away only if the day is wholly absent and its first
        // place has the chosen reason, with no choice counting as 0. Testing eleves first spares
        // the count when nobody is shown.
        const bool entier = eleves && JourEntierementAbsent(k) &&
                            DonnerMotifCommunColonne(GrilleEcranAbsences(), k * ppj) == std::max(0, MotifAbsenceChoisiGrille());
        // Tag and glyph are set together and must agree: 1 goes with the arrow that takes the day
        // away, 0 with the one that puts it.
        b->Tag = entier ? 1 : 0;
        b->SetGlyph(vcl::LoadResource(entier ? "A_ENLEVE" : "A_METTRE", vcl::TResourceType::Bitmap));
        b->SetHint(TraduireCle("EcnAffGrilleAbsRetEleveJourEntier"));
    }
}

// The smallest count among the pupils decides, so one pupil with a gap is enough for false. With
// 10 open places and pupils absent for 10 and 8 of them, the minimum is 8 and the day is not
// whole.
bool TFicheGrilleAbsRet::JourEntierementAbsent(int32_t jour) const {
    const int32_t ppj = std::max(1, PlacesParJourGrille()), semaine = SemaineAbsRet();
    const uint32_t de = ConvertirPlaceSemaineEnPlace(jour * ppj, semaine);
    const uint32_t a = de + uint32_t(ppj) - 1;
    // A starting value far above the places of a day: if no pupil can be read it stays as it is
    // and the final comparison fails.
    uint32_t minimum = 10000;
    TTableStockage* eleves = UniteEleves().Table();
    if (eleves) {
        TPositionSauvee garde(eleves);
        for (uint32_t eleve : ElevesGrilleAbsence())
            if (StockageAllerAuRecord(eleves, eleve)) minimum = std::min(minimum, EleveCompterPlacesOuvreesAbsentEntre(de, a));
    }
    return minimum == CompterPlacesOuvrees(de, a);
}

// ---------------------------------------------------------------- the open/close button

void TFicheGrilleAbsRet::PlacerBoutonOuverture(int32_t colonne, int32_t ligne, const vcl::TRect& r) {
    const EtatGrilleAbsRet& e = EtatAbsRet();
    // Called from the cell painting for places with a definite absence reason, this acts only on
    // the cell where the last absence ends. It places and shows the button but does not hide it.
    if (!e.OuvertureFermetureAutorisee || e.DerniereAbsence == 0 || !GrilleAbsRet) return;
    if (TMethodesDomaine::NombreSemaines(VieScolaire.Semaines) != 1 ||
        TMethodesDomaine::PremiereSemaine(VieScolaire.Semaines) != e.SemaineCourante)
        return;
    // A negative end means that the absence is still open; the calculated end then tells where the
    // button goes.
    const bool ouverte = e.FinDerniereAbsence < 0;
    const int32_t fin = ouverte ? e.FinCalculeeDerniereAbsence : e.FinDerniereAbsence;
    const int32_t ppj = std::max(1, PlacesParJourGrille());
    const int32_t p = (colonne + GrilleAbsRet->PremierJour() - 1) * ppj + ligne;
    // The sign is tested before the cast, since a negative end turned unsigned would become a huge
    // place number.
    if (fin < 0 || ConvertirPlaceSemaineEnPlace(p, e.SemaineCourante) != uint32_t(fin)) return;
    // a new glyph repaints the button over the grid, which is painting now: only when it changes
    if (BtnOuvertureAbsence->property("glypheOuverte") != QVariant(ouverte)) {
        // The property remembers which padlock is shown. It is not set at first, so it differs
        // from both states and the first call loads a glyph.
        BtnOuvertureAbsence->SetGlyph(vcl::LoadResource(ouverte ? "OUVERTE" : "FERME", vcl::TResourceType::Bitmap));
        BtnOuvertureAbsence->setProperty("glypheOuverte", ouverte);
    }
    const bool actif = BtnOuvertureAbsence->Enabled();
    BtnOuvertureAbsence->SetHint(actif ? TraduireCle(ouverte ? "EcnAffGrilleAbsRetEleveFermerLAbsence" : "EcnAffGrilleAbsRetEleveOuvrirLAbsence")
                                       : std::string());
    TVyxPanel* b = PanelOuvertureAbsence;
    const int gauche = r.Left + (r.Width() - b->Width()) / 2, haut = r.Bottom - b->Height();
    // Moving the panel during painting would also cause new painting, so the bounds are set only
    // when they differ. In a cell 60 wide starting at 100, a panel 20 wide goes to 120.
    if (b->Left() != gauche || b->Top() != haut) b->SetBounds(gauche, haut, b->Width(), b->Height());
    if (!b->Visible()) b->Show();
}

} // namespace tvl
