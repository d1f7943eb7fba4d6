// The pupil's missed meals of the week under the absence grid (a lunch and a dinner box under each
// open day's column), and the boarding-nights bar, one cell a day.
#include <QFont>
#include <algorithm>
#include <optional>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/TvlGrille.h"
#include "controls/VclDessin.h"
#include "foundation/Domaine.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsenceInternat.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlOrdresAbsenceInternat.h"

namespace tvl {

namespace {

// Ground of a boarding night on a school day without a recorded absence.
constexpr vcl::TColor kGrisNuitInternat = 0x00808080;

// The one shown pupil, 0 with none or several.
uint32_t EleveRepasGrille() { return ElevesGrilleAbsence().size() == 1 ? ElevesGrilleAbsence().front() : 0; }

// The week shown, 0 unless exactly one is selected.
int32_t SemaineRepasGrille() {
    // With several weeks selected a column has no single date, so the callers take 0 as nothing to
    // show or change.
    return TMethodesDomaine::NombreSemaines(SemainesGrilleAbsence()) == 1 ? EtatAbsRet().SemaineCourante : 0;
}

// The date of open day k of the week shown.
double DateJourOuvreRepas(int32_t semaine, int32_t k) {
    // Weeks count from 1 and k counts open days only. For week 3 and an open day 2 days into the
    // week, the result is 14 + 2 = 16 days after the date of place 0.
    return ConvertirPlaceEnDate(0) + 7.0 * (semaine - 1) + ConvertirJourOuvreEnDecalage(k);
}

bool DansAnneeRepas(double date) {
    // Both ends of the year are included.
    const CalendrierBase c = LireCalendrier();
    return date >= c.PremierJour && date <= c.DernierJour;
}

// An open school day: in the year, its weekday open, no public holiday.
bool JourDeClasseRepas(double date) {
    // The weekday is taken from the date, not from a column number, so this works for a date from
    // any source.
    return DansAnneeRepas(date) && EstJourOuvre(CalculerIndiceJourDate(date)) && !EstJourFerie(date);
}

// Runs the action with the pupils table on the pupil, the table's place kept.
template <class F> auto SurEleveRepas(uint32_t eleve, F&& action) -> std::optional<decltype(action())> {
    // Restores the table's place when the function ends, by whichever return.
    TPositionSauvee position(UniteEleves().Table());
    // No pupil, or one whose record is not found, gives an empty optional and the action does not
    // run. Actions with nothing to report return true, as an optional cannot hold void.
    if (eleve == 0 || !StockageAllerAuRecord(UniteEleves().Table(), eleve)) return std::nullopt;
    return action();
}

} // namespace

// Reads the missed meals of the week shown into RepasManques, one byte per open day: bit 1 for
// lunch, bit 2 for dinner. AfficherRepasSemaine draws from this array, so this has to run before
// it.
void TFicheGrilleAbsRet::ChargerRepasSemaine() {
    EtatGrilleAbsRet& e = EtatAbsRet();
    // Cleared before the early return, so that the meals of the previous pupil or week do not
    // remain.
    e.RepasManques = {};
    const int32_t semaine = SemaineRepasGrille();
    if (semaine == 0) return;
    SurEleveRepas(EleveRepasGrille(), [&] {
        // i runs over the seven calendar days while k is the column among open days. The date
        // comes from i, but the result is stored under k, as the boxes are numbered by column.
        for (int32_t i = 0; i < 7; ++i) {
            bool ouvre = false;
            const int32_t k = ConvertirDecalageEnJourOuvre(i, ouvre);
            const double date = ConvertirPlaceEnDate(0) + 7.0 * (semaine - 1) + i;
            // A successful search leaves the record found as the current one, which is read at
            // once.
            if (ouvre && k >= 0 && k < 7 && ChercherAbsenceRepasEleve(date)) e.RepasManques[size_t(k)] = AbsenceRepasCourante().Repas;
        }
        return true;
    });
}

// Shows the meals bar for a single pupil with school meals and a single week, and hides both bars
// otherwise. Each box combines what the pupil normally eats that weekday with what RepasManques
// says was missed.
void TFicheGrilleAbsRet::AfficherRepasSemaine() {
    const uint32_t eleve = EleveRepasGrille();
    const int32_t semaine = SemaineRepasGrille();
    // a boarder takes his meals at school too
    const std::optional<uint8_t> repasParJour = SurEleveRepas(eleve, [] {
        const uint32_t regime = EleveCourant().AnneeCourante.Regime;
        return RegimeEleveDonneEstDemiPension(regime) || RegimeEleveDonneEstInternat(regime) ? uint8_t(1) : uint8_t(0);
    });
    // An empty optional means that no single pupil could be read; it is tested before being
    // dereferenced.
    if (semaine == 0 || !repasParJour || *repasParJour == 0 || ProfesseurConnecte != 0) {
        PanelRepas->Hide();
        PanelGrilleInternat->Hide();
        // The grid's layout is run again because hiding the bars changes the room it has.
        PanelGrilleAbsRetPreResize();
        return;
    }
    std::array<uint8_t, 7> jours{};
    SurEleveRepas(eleve, [&] {
        // Copied out because the current pupil is this one only inside the action; the table goes
        // back to its former place afterwards.
        std::copy(std::begin(EleveCourant().Repas), std::end(EleveCourant().Repas), jours.begin());
        return true;
    });
    PanelRepas->Show();
    PanelGrilleInternat->Hide();
    const bool modification = AdministrationEcrans.AccesModification();
    for (int32_t k = 0; k < 7; ++k) {
        const double date = DateJourOuvreRepas(semaine, k);
        const bool jourOuvert = k < NombreJoursOuvres() && DansAnneeRepas(date) && EstJourOuvre(CalculerIndiceJourDate(date));
        // A public holiday keeps the day's panel, so the columns stay aligned, but shows no box in
        // it.
        const bool deClasse = jourOuvert && !EstJourFerie(date);
        // The pupil's meals are indexed by weekday, not by column k. A column without an open day
        // is not looked up, as its date may mean nothing.
        const uint8_t manges = jourOuvert ? jours[size_t(CalculerIndiceJourDate(date))] : 0;
        PanelRepasJour[size_t(k)]->SetVisible(jourOuvert);
        const struct {
            // Bit 1 is lunch and bit 2 dinner, in both arrays. With 3 in the pupil's meals and 2
            // in the missed ones, both boxes show and only the dinner one is ticked.
            vcl::TCheckBox* boite;
            uint8_t bit;
        } boites[] = {{cb_RepasMidi[size_t(k)], 1}, {cb_RepasSoir[size_t(k)], 2}};
        for (const auto& b : boites) {
            const bool visible = deClasse && (manges & b.bit) != 0;
            b.boite->SetVisible(visible);
            b.boite->SetChecked(visible && (EtatAbsRet().RepasManques[size_t(k)] & b.bit) != 0);
            b.boite->SetEnabled(modification);
        }
        // Comes after the boxes' visibility is set, because the placement depends on which of them
        // are visible.
        PanelRepasPreResize(k);
    }
    PanelGrilleAbsRetPreResize();
}

namespace {

// Meal 0 lunch, 1 dinner: taken out of the day's record when missed there, else added.
void BasculerRepasManque(int32_t k, int repas) {
    const uint32_t eleve = EleveRepasGrille();
    const int32_t semaine = SemaineRepasGrille();
    if (semaine == 0 || k < 0 || k > 6) return;
    const double date = DateJourOuvreRepas(semaine, k);
    // The shift gives the same bits as the display: 1 for lunch, 2 for dinner. The answer comes
    // from the last load, so the array must be reloaded after each change.
    const bool manque = (EtatAbsRet().RepasManques[size_t(k)] & (1u << repas)) != 0;
    // The two calls below are given no pupil, so they need the pupils table placed on the right
    // one.
    SurEleveRepas(eleve, [&] {
        if (manque) EffacerRepasManque(repas, date);
        else MarquerRepasManque(repas, date);
        return true;
    });
}

} // namespace

// A disabled box (consultation) still hears the mouse: it changes nothing.
void TFicheGrilleAbsRet::cb_RepasMidiMouseUp(vcl::TCheckBox* boite) {
    if (!boite->Enabled()) return;
    BasculerRepasManque(int32_t(boite->Tag), 0);
    // The tick is taken again from the records and not from the click, so the box shows what was
    // really stored.
    ChargerRepasSemaine();
    AfficherRepasSemaine();
}

void TFicheGrilleAbsRet::cb_RepasSoirMouseUp(vcl::TCheckBox* boite) {
    if (!boite->Enabled()) return;
    BasculerRepasManque(int32_t(boite->Tag), 1);
    ChargerRepasSemaine();
    AfficherRepasSemaine();
}

// Places the visible boxes of one day. Two boxes go side by side with a 2-pixel gap: at 34 pixels
// each, the second starts at 36 and ends at 70. A single box is centred, at 18 in a 70-pixel
// panel.
void TFicheGrilleAbsRet::PanelRepasPreResize(int32_t jour) {
    if (jour < 0 || jour > 6) return;
    TVyxPanel* p = PanelRepasJour[size_t(jour)];
    vcl::TCheckBox* midi = cb_RepasMidi[size_t(jour)];
    vcl::TCheckBox* soir = cb_RepasSoir[size_t(jour)];
    // Centres a box in height, and keeps it at the top when the panel is lower than the box.
    const auto haut = [p](vcl::TCheckBox* b) { return std::max(0, (p->Height() - b->Height()) / 2); };
    if (midi->Visible() && soir->Visible()) {
        midi->SetBounds(0, haut(midi), midi->Width(), midi->Height());
        soir->SetBounds(midi->Width() + 2, haut(soir), soir->Width(), soir->Height());
    } else {
        for (vcl::TCheckBox* b : {midi, soir})
            if (b->Visible()) b->SetBounds(std::max(0, (p->Width() - b->Width()) / 2), haut(b), b->Width(), b->Height());
    }
}

// ---------------------------------------------------------------- boarding nights

// Once, from FormCreate: the bars' texts and events with the boarding bar's columns.
void TFicheGrilleAbsRet::DeclarerColonnesInternat() {
    PanelRepas->SetCaption(TraduireCle("EcnAffGrilleAbsRetElevePanelRepas"));
    PanelGaucheInternat->SetCaption(TraduireCle("EcnAffGrilleAbsRetElevePanelGaucheInternat"));
    for (size_t k = 0; k < 7; ++k) {
        // two boxes and their gap fill the day's 70 pixels, their captions in a small font
        for (vcl::TCheckBox* b : {cb_RepasMidi[k], cb_RepasSoir[k]}) {
            QFont petite = b->font();
            petite.setPointSize(7);
            b->setFont(petite);
        }
        cb_RepasMidi[k]->SetBounds(0, 0, 34, 16);
        cb_RepasSoir[k]->SetBounds(36, 0, 34, 16);
        cb_RepasMidi[k]->SetCaption(TraduireCle("EcnAffGrilleAbsRetEleveRepasMidi"));
        cb_RepasMidi[k]->SetHint(TraduireCle("EcnAffGrilleAbsRetEleveRepasMidiAide"));
        // k is captured by value, so each handler keeps its own day after the loop has ended.
        cb_RepasMidi[k]->OnMouseUp = [this, k](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { cb_RepasMidiMouseUp(cb_RepasMidi[k]); };
        cb_RepasSoir[k]->SetCaption(TraduireCle("EcnAffGrilleAbsRetEleveRepasSoir"));
        cb_RepasSoir[k]->SetHint(TraduireCle("EcnAffGrilleAbsRetEleveRepasSoirAide"));
        cb_RepasSoir[k]->OnMouseUp = [this, k](vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, int, int) { cb_RepasSoirMouseUp(cb_RepasSoir[k]); };
        PanelRepasJour[k]->OnPreResize = [this, k](vcl::TObject*) { PanelRepasPreResize(int32_t(k)); };
    }
    ListeGrilleInternat->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton b, vcl::TShiftState s, int x, int y) { ListeGrilleInternatMouseDown(b, s, x, y); };
    // Removed first, so that the columns added below are the only ones.
    ListeGrilleInternat->SupprimerColonnes();
    // The cells start as wide as the absence grid's columns, or 64 when there is no grid.
    const int largeur = GrilleAbsRet ? GrilleAbsRet->ColWidth() : 64;
    for (int32_t k = 0; k < NombreJoursOuvres(); ++k)
        ListeGrilleInternat->AjouterColonne(
            "INT" + std::to_string(k + 1), largeur, nullptr, nullptr,
            [k](TVyxCustomList* l, int, int, vcl::TRect& r, TListVyxDrawState) {
                vcl::TCanvas& c = l->Canvas();
                const int32_t semaine = SemaineRepasGrille();
                // The painter may run with no single week selected; the first week then stands in,
                // to keep the date from falling before it.
                const double date = DateJourOuvreRepas(std::max(1, semaine), k);
                c.Brush.Style = vcl::TBrushStyle::bsSolid;
                c.Brush.Color = kGrisNuitInternat;
                // Painted first for the whole cell: a school day without an absence returns
                // further down and keeps this ground.
                c.FillRect(r);
                // A closed day, a holiday or a date outside the year is white with black hatching,
                // and the click handler refuses the same days.
                if (!JourDeClasseRepas(date)) {
                    c.Brush.Color = vcl::clWhite;
                    c.FillRect(r);
                    c.Pen.Color = vcl::clBlack;
                    HachurerRectangle(c, r, 4, vcl::clBlack, vcl::clBlack);
                    return;
                }
                const uint32_t nuit = EtatAbsRet().NuitsInternat[size_t(k)];
                if (nuit == 0) return;
                const std::optional<AbsenceInternat> a = LireEnregistrement<AbsenceInternat>(nuit);
                std::optional<MotifAbsence> m;
                // The absence may have no reason, or one whose record cannot be read; the cell is
                // then white, which still differs from the grey of a night without absence.
                if (a && a->Motif != 0) m = LireEnregistrement<MotifAbsence>(a->Motif);
                c.Brush.Color = m ? vcl::TColor(m->Couleur) : vcl::clWhite;
                c.FillRect(r);
            },
            nullptr, "");
    ListeGrilleInternat->DefinirNombreLignes(1, 2, 0);
    AjusterColonnesInternat();
}

// Widens the cells to fill the bar, but not below the grid's column width less one. With grid
// columns of 81 and a bar of 500 for 5 days, each cell gets max(80, 100) = 100.
void TFicheGrilleAbsRet::AjusterColonnesInternat() {
    const int n = ListeGrilleInternat->LireNombreColonnes();
    if (n == 0) return;
    const int jour = GrilleAbsRet ? GrilleAbsRet->ColWidth() - 1 : 0;
    const int largeur = std::max(jour, PanelGrilleInternat->Width() / n);
    // Columns are numbered from 1 here, while the open days in the arrays count from 0.
    for (int c = 1; c <= n; ++c) ListeGrilleInternat->EcrireLargeurColonne(c, largeur);
    // As wide as the grid's row titles, so that the first cell starts under the first day.
    PanelGaucheInternat->SetWidth(GrilleAbsRet ? GrilleAbsRet->EpaisseurTitreLignes() : PanelGaucheInternat->Width());
    ListeGrilleInternat->SetWidth(largeur * n);
}

// Stores the number of each night's absence record, with 0 for none. The painter reads the record
// through it and the click handler uses it to choose between deleting and creating.
void TFicheGrilleAbsRet::ChargerNuitsInternatSemaine() {
    EtatGrilleAbsRet& e = EtatAbsRet();
    e.NuitsInternat = {};
    const uint32_t eleve = EleveRepasGrille();
    const int32_t semaine = SemaineRepasGrille();
    if (eleve == 0 || semaine == 0) return;
    // The searches below move the table, and its place is restored at the end.
    TPositionSauvee position(UniteAbsencesInternat().Table());
    for (int32_t k = 0; k < NombreJoursOuvres() && k < 7; ++k)
        if (AbsencesInternatTrouverEleveDate(eleve, DateJourOuvreRepas(semaine, k))) e.NuitsInternat[size_t(k)] = AbsenceInternatNumeroCourant();
}

void TFicheGrilleAbsRet::ListeGrilleInternatMouseDown(vcl::TMouseButton, vcl::TShiftState, int x, int y) {
    const uint32_t eleve = EleveRepasGrille();
    const int32_t semaine = SemaineRepasGrille();
    // Nothing can be changed without a single pupil, a single week and the right to enter
    // absences.
    if (eleve == 0 || semaine == 0 || !AdministrationEcrans.AutoriseSaisieAbsences()) return;
    TVyxStringList* l = ListeGrilleInternat;
    TInfosDessin infos;
    l->CalculerInfosDessin(infos);
    // The column index counts from 0 and equals the open day; a point outside the cells is turned
    // away by the range test.
    const int32_t k = l->CalculerCelluleDuPoint(x, y, infos).X;
    if (k < 0 || k >= NombreJoursOuvres()) return;
    const double date = DateJourOuvreRepas(semaine, k);
    if (!JourDeClasseRepas(date)) return;
    const uint32_t nuit = EtatAbsRet().NuitsInternat[size_t(k)];
    if (nuit != 0) {
        // The deletion takes no argument and works on the current record, so the table must be on
        // it first. If the record is no longer there, nothing is deleted.
        if (StockageAllerAuRecord(UniteAbsencesInternat().Table(), nuit)) SupprimerAbsenceInternat();
    } else {
        const int32_t motif = MotifAbsenceChoisiGrille();
        // With no reason chosen the night is recorded with reason 0, which is drawn white.
        CreerAbsenceInternat(eleve, motif > 0 ? uint32_t(motif) : 0, date);
    }
    // The numbers are read again before repainting, since the cells are drawn from them: a deleted
    // night would otherwise still refer to its old record.
    ChargerNuitsInternatSemaine();
    ListeGrilleInternat->Invalidate();
}

} // namespace tvl
