/*
 * Runs the period selector: a list, two date fields and a dates label docked in a host.
 * AfficherPanelPeriode records the wanted list form and docks the panel; RemplirListePeriodes then
 * builds the entries and turns the shared state AffichagePeriodes into an index. A choice goes the
 * other way: CBPeriodeChange turns the index into that state, and ChoisirElement recomputes the
 * selection, refills the list and refreshes the current view. The two translations depend on the
 * same entry order for each ModeListe, so a change to one needs the same change in the other.
 * EnMiseAJour keeps a refill from starting inside another.
 */
#include "dialogs/AffichagePeriode.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <vector>

#include "controls/EcranAncre.h"
#include "controls/LiensCoquille.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/vcl/Builder.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/notes/MoyennesEleves.h"

namespace tvl {

using namespace vcl;

// Null while there is no form, so code outside the class tests it before use.
TFicheAffichagePeriode* FicheAffichagePeriode = nullptr;

// Returns false and leaves the text as it was when there is no form to read.
bool LireTextePeriodeAffichee(std::string& texte) {
    if (!FicheAffichagePeriode || !FicheAffichagePeriode->CBPeriode) return false;
    texte = win::FromQString(FicheAffichagePeriode->CBPeriode->currentText());
    return true;
}

namespace {

EtatAffichagePeriodes& E_AffichagePeriode() { return AffichagePeriodes; }
bool ClasseDeGenre(uint8_t genre) { return ExisteClasseDeGenreNotation(genre) != 0; }
bool OngletNotes() { return DialoguesDonnees.OngletCourant() == 3; }

// Indexed by period number less one, for periods 1 to 5; period 6, the continuous year, has its
// own key.
const char* const kStandards[] = {"TvlConstTrimestre1", "TvlConstTrimestre2", "TvlConstTrimestre3", "TvlConstSemestre1",
                                  "TvlConstSemestre2"};

// Les éléments de T1-T3, S1-S2 et de l'année selon les genres présents ; les périodes dans le même ordre.
void Standards(bool tri, bool sem, bool cont, std::vector<std::string>& items, std::vector<uint32_t>* periodes) {
    for (uint32_t p = 1; p <= 6; ++p) {
        // Periods 1 to 3 are the trimesters, 4 and 5 the semesters, 6 the continuous year. With
        // trimesters and the continuous year but no semesters, the result is 1, 2, 3, 6.
        if ((p <= 3 && !tri) || ((p == 4 || p == 5) && !sem) || (p == 6 && !cont)) continue;
        items.push_back(TraduireCle(p == 6 ? "EcnPeriodeAnneeContinue" : kStandards[p - 1]));
        if (periodes) periodes->push_back(p);
    }
}

// Period 0 ends the walk. The entries follow the position order, which lets CBPeriodeChange find a
// free period again from its index alone.
void Libres(std::vector<std::string>& items) {
    for (uint32_t i = 0;; ++i) {
        const uint32_t p = PeriodeLibreALaPosition(i);
        if (p == 0) break;
        std::string nom;
        RecupererNomPeriode(p, nom);
        items.push_back("* " + nom);
    }
}

void ActualiserAffichagePeriode() {
    ActualiserVueCourante(false, 0);
    RedimensionnerVueCourante();
}

// The routines look at the form's pointer when called, not when installed, so they can be set
// before the form exists. Without a form GenreChoix answers 0 and the other two form routines do
// nothing.
void InstallerCrochets() {
    // la sélection des périodes suit l'onglet de la coquille (3 : les notes)
    DialoguesDonnees.OngletCourant = [] { return OngletCourant; };
    DialoguesDonnees.GenreChoix = [] { return FicheAffichagePeriode ? FicheAffichagePeriode->GenreAffiche : 0; };
    DialoguesDonnees.FixerGenreChoix = [](uint8_t g) {
        if (FicheAffichagePeriode) FicheAffichagePeriode->FixerGenreAffiche(g);
    };
    DialoguesDonnees.RemplirChoix = [] {
        if (FicheAffichagePeriode) FicheAffichagePeriode->RemplirListePeriodes();
    };
}

} // namespace

TFicheAffichagePeriode::TFicheAffichagePeriode(QWidget* owner) : TForm(owner) {
    SetName("FicheAffichagePeriode");
    // Raised through the construction: RemplirListePeriodes returns at once while it is up, so no
    // refill meets half-made controls.
    EnMiseAJour = true;
    SetBounds(0, 0, 420, 26);
    TFont gras;
    gras.SetName("Arial");
    gras.SetStyle(fsBold);

    PanelPeriode = vcl::Child<TVyxPanel>(this, "PanelPeriode");
    PanelPeriode->SetBevelOuter(TBevelCut::bvNone);
    PanelPeriode->SetBounds(0, 0, 420, 26);

    PanelCBPeriode = vcl::Child<TVyxPanel>(PanelPeriode, "PanelCBPeriode");
    PanelCBPeriode->SetBevelOuter(TBevelCut::bvNone);
    PanelCBPeriode->SetBounds(0, 0, 168, 26);
    PanelCBPeriode->SetAlign(TAlign::alLeft);
    CBPeriode = vcl::Child<TListeCalendrier>(PanelCBPeriode, "CBPeriode");
    CBPeriode->ItemHeight = 14;
    CBPeriode->SetFont(gras);
    CBPeriode->SetBounds(2, 2, 162, 22);
    CBPeriode->OnChange = [this](TObject*) { CBPeriodeChange(CBPeriode->ItemIndex()); };

    PanelDates = vcl::Child<TVyxPanel>(PanelPeriode, "PanelDates");
    PanelDates->SetBevelOuter(TBevelCut::bvNone);
    PanelDates->SetBounds(168, 0, 233, 26);
    PanelDates->SetAlign(TAlign::alLeft);
    Label1 = vcl::Child<TLabel>(PanelDates, "Label1").Bounds(2, 5, 20, 16);
    SaisieDateDebutPeriode = vcl::Child<TSaisieDate>(PanelDates, "SaisieDateDebutPeriode").Bounds(24, 3, 92, 20);
    Label2 = vcl::Child<TLabel>(PanelDates, "Label2").Bounds(120, 5, 16, 16);
    SaisieDateFinPeriode = vcl::Child<TSaisieDate>(PanelDates, "SaisieDateFinPeriode").Bounds(138, 3, 92, 20);
    QObject::connect(SaisieDateDebutPeriode, &QDateEdit::editingFinished, SaisieDateDebutPeriode,
                     [this] { SaisieDateDebutPeriodeCloseUp(); });
    QObject::connect(SaisieDateFinPeriode, &QDateEdit::editingFinished, SaisieDateFinPeriode,
                     [this] { SaisieDateFinPeriodeCloseUp(); });
    PanelDates->Hide();

    LabelDatesPeriode = vcl::Child<TLabel>(PanelPeriode, "LabelDatesPeriode");
    LabelDatesPeriode->SetFont(gras);
    LabelDatesPeriode->SetBounds(172, 5, 240, 16);
    LabelDatesPeriode->SetAlign(TAlign::alLeft);

    DatesVisibles = false;
    // 14 is 2 + 4 + 8, one bit for each genre: trimesters, semesters, continuous year.
    GenresProposes = 14;
    ModeListe = 0;
    // A genre of 0 becomes 3, the continuous year, as in FixerGenreAffiche.
    GenreAffiche = E_AffichagePeriode().GenreAffiche == 0 ? 3 : E_AffichagePeriode().GenreAffiche;
    PanelPeriode->Hide();
    EnMiseAJour = false;
    Label1->SetCaption(TraduireCle("EcnPeriodeDuMaj"));
    Label2->SetCaption(TraduireCle("EcnPeriodeAu"));
}

void TFicheAffichagePeriode::FixerModeListe(uint8_t mode) {
    ModeListe = mode;
    RemplirListePeriodes();
}

// Takes a set of bits, not a genre number: 6 offers trimesters and semesters. 0 stands for all
// three, so that mode 3 has something to list.
void TFicheAffichagePeriode::FixerGenresProposes(uint8_t genres) {
    GenresProposes = genres == 0 ? 14 : genres;
    RemplirListePeriodes();
}

// Changes the form's own genre and leaves the shared one alone. The same genre again costs no
// refill.
void TFicheAffichagePeriode::FixerGenreAffiche(uint8_t genre) {
    const uint8_t g = genre == 0 ? 3 : genre;
    if (g == GenreAffiche) return;
    GenreAffiche = g;
    RemplirListePeriodes();
}

void TFicheAffichagePeriode::AfficherSaisieDates(bool visible) {
    DatesVisibles = visible;
    PanelDates->SetVisible(visible);
    if (!visible) return;
    const CalendrierBase c = LireCalendrier();
    // The limits go in before the dates: a date field holds its value within the limits in force,
    // so an earlier range could otherwise alter the new dates.
    for (TDateTimePicker* p : {SaisieDateDebutPeriode, SaisieDateFinPeriode}) {
        p->SetMinDate(c.PremierJour);
        p->SetMaxDate(c.DernierJour);
        p->SetHeight(20);
    }
    SaisieDateDebutPeriode->SetDate(c.NotationDebut);
    SaisieDateFinPeriode->SetDate(c.NotationFin);
}

// Rebuilds the list for ModeListe and finds the entry matching the shared state. That state can be
// corrected on the way, when the list does not offer the current choice; the date fields,
// selection and label are therefore updated after the switch.
void TFicheAffichagePeriode::RemplirListePeriodes() {
    // Nothing is done while the panel is not docked, during another refill, or in mode 3 when no
    // genre is offered.
    if (!PanelPeriodeAncre() || EnMiseAJour || (ModeListe == 3 && (GenresProposes & 14) == 0)) return;
    EnMiseAJour = true;
    auto& e = E_AffichagePeriode();
    // The kind of choice: 0 no period limit, 1 the whole year, 2 a standard period, 3 two dates, 4
    // a free period. It is a reference, so the assignments below change the shared state itself.
    uint8_t& K = e.GenreSelection;
    const uint8_t genreAvant = K;
    uint32_t& P = e.PeriodeAffichee;
    const uint8_t S = GenreAffiche;
    // The position is kept for each genre and follows mode 0's indexes: trimesters 1 to 3 are 2 to
    // 4, semesters 4 and 5 are 2 and 3, the continuous year is 1. The other modes shift it to
    // their own order.
    const int32_t R = e.Position(S);
    const bool tri = ClasseDeGenre(1), sem = ClasseDeGenre(2), cont = ClasseDeGenre(3);
    std::vector<std::string> items;
    std::vector<uint32_t> presentes;
    int item = 0;
    // Gives the index of the current free period, the first one coming right after base: with base
    // 5, position 1 gives 7. If the period is not found, the choice falls back to a standard one
    // and -1 lets the caller carry on with its usual calculation.
    auto libre = [&](int base) {
        const int32_t position = PositionPeriodeLibre(P);
        if (position >= 0) return base + position + 1;
        K = 2;
        return -1;
    };
    switch (ModeListe) {
    case 0: {
        items.push_back(TraduireCle("EcnPeriodeTousLesDevoirs"));
        if (S == 1) items.push_back(TraduireCle("EcnPeriodeAnnee3Trim"));
        if (S == 2) items.push_back(TraduireCle("EcnPeriodeAnnee2Semestres"));
        Standards(S == 1, S == 2, S == 3, items, nullptr);
        // With trimesters the entries are 0 all, 1 the year, 2 to 4 the trimesters, 5 the dates
        // and the free periods from 6, so this index is 5.
        IndiceChoixLibre = int32_t(items.size());
        items.push_back(TraduireCle("EcnPeriodeAuChoix"));
        Libres(items);
        if (K == 4 && (item = libre(IndiceChoixLibre)) >= 0) break;
        item = K == 0 ? 0 : K == 1 ? 1 : K == 3 ? IndiceChoixLibre : R;
        break;
    }
    case 1: {
        Standards(S == 1, S == 2, S == 3, items, nullptr);
        // This mode has no entry for the dates: the index is that of the last standard period, so
        // free periods still start just after it.
        IndiceChoixLibre = int32_t(items.size()) - 1;
        Libres(items);
        if (K == 4 && (item = libre(IndiceChoixLibre)) >= 0) break;
        // Neither the whole list, the year nor the dates can be chosen here, so the choice becomes
        // a standard period. Trimester 1, at position 2, is entry 0.
        K = 2;
        item = S == 3 ? R - 1 : R - 2;
        break;
    }
    case 2:
    case 5: {
        if (ModeListe == 5) items.push_back(TraduireCle("EcnPeriodeAnneeComplete"));
        Standards(tri, sem, cont, items, &presentes);
        const int decalage = ModeListe == 5 ? 1 : 0;
        // Mode 5 has no entry for everything or for the dates; both become the whole year.
        if (ModeListe == 5 && (K == 0 || K == 3)) {
            K = 1;
            item = 0;
        } else {
            const auto i = std::find(presentes.begin(), presentes.end(), P);
            // The index is looked up among the periods really listed. In mode 5 with trimesters
            // and semesters, period 4 is fourth, rank 3, and the year entry in front makes it 4. A
            // period not listed gives 0.
            item = (P == 0 || P > 6 || i == presentes.end()) ? 0 : int(i - presentes.begin()) + decalage;
        }
        // In mode 5 entry 0 is the year, so a period that was not found also changes the kind of
        // choice to 1.
        if (ModeListe == 5) K = item == 0 ? 1 : 2;
        break;
    }
    case 3: {
        const bool pt = GenresProposes & 2, ps = GenresProposes & 4, pc = GenresProposes & 8;
        const int offerts = int(pt) + int(ps) + int(pc);
        items.push_back(TraduireCle(OngletNotes() ? "EcnPeriodeTousLesDevoirs" : "EcnPeriodeTousLesServices"));
        // Entry 1 is the year, named after the genre when trimesters or semesters are offered
        // alone. With the continuous year alone none of these is added and the period itself takes
        // index 1.
        if (offerts >= 2) items.push_back(TraduireCle("EcnPeriodeAnneeComplete"));
        if (pt && offerts == 1) items.push_back(TraduireCle("EcnPeriodeAnnee3Trimestres"));
        if (ps && offerts == 1) items.push_back(TraduireCle("EcnPeriodeAnnee2Semestres"));
        Standards(pt, ps, pc, items, &presentes);
        const bool auChoix = OngletNotes();
        if (auChoix) items.push_back(TraduireCle("EcnPeriodeAuChoix"));
        // On the notes tab this is the dates entry, elsewhere the last standard period. Free
        // periods follow it in both cases, but it may be read as the dates entry on the notes tab
        // alone.
        IndiceChoixLibre = int32_t(items.size()) - 1;
        Libres(items);
        if (K == 4 && (item = libre(IndiceChoixLibre)) >= 0) break;
        if (K == 3 && auChoix) {
            item = IndiceChoixLibre;
            break;
        }
        // Outside the notes tab the dates are not listed, so a choice of dates turns back into a
        // standard period.
        if (K == 3) {
            K = 2;
            item = S == 3 ? R + 1 : R;
            break;
        }
        if (K == 0 || K == 1) {
            item = K;
            break;
        }
        uint32_t p = P;
        const bool offert = (p <= 3 && pt) || ((p == 4 || p == 5) && ps) || (p == 6 && pc);
        // A period of a genre not offered is replaced by the remembered one of the first genre
        // offered. With period 4 current, trimesters alone offered and position 3 remembered, p
        // becomes 2 and the entry 3. The lower bounds keep p inside its genre when the position is
        // too small.
        if (!offert) p = pt ? uint32_t(std::max(e.Position(1) - 1, 1)) : ps ? uint32_t(std::max(e.Position(2) + 2, 4)) : 6;
        if (p == 6 && offerts <= 1) {
            item = pc ? 1 : 0;
            break;
        }
        const auto i = std::find(presentes.begin(), presentes.end(), p);
        // The two entries for everything and for the year come before the periods.
        item = i == presentes.end() ? 0 : 2 + int(i - presentes.begin());
        break;
    }
    case 4: {
        // Genre 4 mixes the genres present in the classes; the year entry is added once, ahead of
        // the periods, and takes the general name when trimesters and semesters are both there.
        if (S == 1 || (S == 4 && tri)) items.push_back(TraduireCle(S == 4 && sem ? "EcnPeriodeAnneeComplete" : "EcnPeriodeAnnee3Trimestres"));
        if (S == 1 || (S == 4 && tri)) Standards(true, false, false, items, nullptr);
        if (S == 2 || (S == 4 && sem)) {
            if (S == 2 || !tri) items.push_back(TraduireCle("EcnPeriodeAnnee2Semestres"));
            Standards(false, true, false, items, nullptr);
        }
        if (S == 3 || (S == 4 && cont)) Standards(false, false, true, items, nullptr);
        IndiceChoixLibre = int32_t(items.size());
        items.push_back(TraduireCle("EcnPeriodeAuChoix"));
        if (K == 1) {
            item = 0;
        } else if (K == 3) {
            item = IndiceChoixLibre;
        } else {
            // Free periods and the entry for everything are not listed in this mode, so both come
            // back to a standard period.
            K = 2;
            if (S == 4) {
                const uint8_t premier = tri ? 1 : sem ? 2 : cont ? 3 : 0;
                // The entry for the year stands first and there is none for everything, hence one
                // less than the position: trimester 2, at position 3, is entry 2. In the mix, the
                // first genre present decides.
                item = premier ? e.Position(premier) - 1 : IndiceChoixLibre;
            } else {
                item = R - 1;
            }
        }
        break;
    }
    case 6: {
        items.push_back(TraduireCle("EcnPeriodeStandard"));
        Libres(items);
        // All the standard periods share entry 0; the free ones follow from 1.
        item = 0;
        RamenerPeriodeStandardAT1(P);
        if (K == 4) {
            const int32_t position = PositionPeriodeLibre(P);
            if (position >= 0) item = position + 1;
        }
        break;
    }
    default:
        break;
    }
    CBPeriode->DefinirItems(items);
    // An index outside the list is replaced by the first entry.
    CBPeriode->DefinirIndexSansEvenement(item >= 0 && item < int(items.size()) ? item : 0);
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const int hauteur = ecran ? ecran->geometry().height() : 768;
    // Counts the rows that fit between the bottom of the list and the bottom of the screen, less
    // 80 pixels. On a 1080-pixel screen, a 22-pixel list whose top is at 100 has 878 pixels left,
    // or 58 rows of 15; the next line cuts this to the number of entries and keeps at least one.
    const int place = (hauteur - CBPeriode->Height() - CBPeriode->ClientToScreen({0, 0}).Y - 80) / (CBPeriode->ItemHeight + 1);
    CBPeriode->setMaxVisibleItems(std::max(1, std::min(int(items.size()), place)));
    // Tested after the switch, which may have given up a choice of dates that the list does not
    // offer.
    AfficherSaisieDates(K == 3);
    CalculerDatesPeriodeAffichee(e.Selection);
    // The list has one entry for all the standard periods, so the selection is brought to period 1
    // once it has been computed.
    if (ModeListe == 6 && e.Selection.Periode != 0 && e.Selection.Periode <= 6) {
        e.Selection.Periode = 1;
    }
    std::string dates;
    TexteDatesSelection(e.Selection, dates);
    LabelDatesPeriode->SetCaption(dates);
    LabelDatesPeriode->SetVisible(AfficherLibelleDates);
    // une liste sans l'année entière retombe sur une période : les moyennes se calculent par période
    if (genreAvant == 1 && K != 1 && ModeCalculMoyennes == 1) ModeCalculMoyennes = 2;
    EnMiseAJour = false;
}

// Turns an index into the kind of choice, the period and the remembered position, following the
// order in which RemplirListePeriodes added the entries. The former selection and kind are read
// first, because the references below write over the shared state.
void TFicheAffichagePeriode::CBPeriodeChange(int i) {
    auto& e = E_AffichagePeriode();
    const SelectionPeriode avant = e.Selection;
    const uint8_t ancien = e.GenreSelection;
    uint8_t& K = e.GenreSelection;
    uint32_t& P = e.PeriodeAffichee;
    // Choices without a period, such as everything or the dates, leave this 0.
    P = 0;
    if (!EnMiseAJour) e.Bascule = false;
    const uint8_t S = GenreAffiche;
    const bool tri = ClasseDeGenre(1), sem = ClasseDeGenre(2), cont = ClasseDeGenre(3);
    const int n = CBPeriode->count();
    // The position counts from 1 after the last fixed entry, while PeriodeLibreALaPosition counts
    // from 0.
    auto libre = [&](int position) {
        K = 4;
        P = PeriodeLibreALaPosition(uint32_t(std::max(position - 1, 0)));
    };
    switch (ModeListe) {
    case 0:
        if (i == 0) K = 0;
        else if (i == IndiceChoixLibre) K = 3;
        else if (i == 1 && S != 3) K = 1;
        else if (i == 1 && (ancien == 1 || ancien == 3 || ancien == 4)) K = 1, P = 6;
        else if (i < IndiceChoixLibre) {
            K = 2;
            e.Position(S) = i;
            // Entry 3 is trimester 2 in the first genre, and period 5, the second semester, in the
            // second.
            P = S == 1 ? uint32_t(i - 1) : S == 2 ? uint32_t(i + 2) : 6;
        } else {
            libre(i - IndiceChoixLibre);
        }
        break;
    case 1:
        if (i > IndiceChoixLibre) {
            libre(i - IndiceChoixLibre);
        } else {
            K = 2;
            // The periods start at entry 0: with semesters, entry 1 gives position 3 and period 5.
            e.Position(S) = S == 3 ? i + 1 : i + 2;
            P = S == 1 ? uint32_t(i + 1) : S == 2 ? uint32_t(i + 4) : 6;
        }
        break;
    case 2: {
        std::vector<std::string> items;
        std::vector<uint32_t> presentes;
        Standards(tri, sem, cont, items, &presentes);
        // An index outside the list leaves the kind of choice as it was, with period 0.
        if (i < 0 || size_t(i) >= presentes.size()) break;
        P = presentes[size_t(i)];
        K = 2;
        if (P <= 3) e.Position(S) = i + 2;
        else if (P <= 5) e.Position(S) = tri ? i - 1 : i + 2;
        else e.Position(S) = 2;
        break;
    }
    case 3: {
        const bool pt = GenresProposes & 2, ps = GenresProposes & 4, pc = GenresProposes & 8;
        const bool seulContinu = pc && !pt && !ps;
        // The tab is tested too, because elsewhere this index belongs to a standard period.
        if (OngletNotes() && i == IndiceChoixLibre) {
            K = 3;
        } else if (i == 0) {
            K = 0;
        } else if (i == 1 && !(seulContinu && (ancien == 0 || ancien == 2))) {
            K = 1;
            if (S == 3) P = 6;
        } else if (i > IndiceChoixLibre) {
            libre(i - IndiceChoixLibre);
        } else {
            K = 2;
            // Skips the two leading entries, then each genre offered takes its own share of the
            // rank. With all three offered, entry 6 has rank 4, then 1 after the trimesters:
            // period 5. The bound serves the continuous year offered alone, whose entry 1 would
            // give -1.
            int rang = std::max(i - 2, 0);
            if (pt && rang < 3) {
                // In this mode the period chosen also fixes the genre, both in the form and in the
                // shared state.
                GenreAffiche = 1, e.GenreAffiche = 1, e.Position(1) = rang + 2, P = uint32_t(rang + 1);
                break;
            }
            if (pt) rang -= 3;
            if (ps && rang < 2) {
                GenreAffiche = 2, e.GenreAffiche = 2, e.Position(2) = rang + 2, P = uint32_t(rang + 4);
                break;
            }
            GenreAffiche = 3, e.GenreAffiche = 3, e.Position(3) = 1, P = 6;
        }
        break;
    }
    case 4:
        if (i == IndiceChoixLibre) {
            K = 3;
        } else if (i == 0 && !(S == 3 && (ancien == 0 || ancien == 2))) {
            K = 1;
            if (S == 3) P = 6;
        } else {
            K = 2;
            if (S == 1) e.Position(1) = i + 1, P = uint32_t(i);
            else if (S == 2) e.Position(2) = i + 1, P = uint32_t(i + 3);
            else if (S == 3) e.Position(3) = i + 1, P = 6;
            else if (n >= 7) {
                if (i == IndiceChoixLibre - 1 && cont) e.Position(3) = 1, P = 6;
                else if (i == IndiceChoixLibre - 1) e.Position(2) = 3, P = 5;
                else if (i > 3) e.Position(2) = i - 2, P = uint32_t(i);
                else e.Position(1) = i + 1, P = uint32_t(i);
            } else if (i == IndiceChoixLibre - 1 && cont) {
                e.Position(3) = 1, P = 6;
            } else if (tri) {
                e.Position(1) = i + 1, P = uint32_t(i);
            } else {
                e.Position(2) = i + 1, P = uint32_t(i + 3);
            }
        }
        break;
    case 5:
        // With trimesters the index is the period number itself, except that entry 4 is the
        // continuous year when there are no semesters.
        if (tri) P = (i == 4 && !sem) ? 6 : uint32_t(i);
        else P = sem ? uint32_t(i + 3) : 6;
        K = i == 0 ? 1 : 2;
        if (P >= 1 && P <= 3) e.Position(S) = i + 1;
        else if (P == 4 || P == 5) e.Position(S) = tri ? i - 2 : i + 1;
        else e.Position(S) = 1;
        break;
    case 6:
        if (i != 0) libre(i);
        else K = 2, P = 1;
        break;
    default:
        break;
    }
    ChoisirElement(avant);
}

// Takes the selection as it was before the choice, to tell whether the period really changed. The
// refill comes before the calculation mode is read, since it may correct the kind of choice.
void TFicheAffichagePeriode::ChoisirElement(SelectionPeriode avant) {
    RecalculerSelection();
    const bool utilisateur = !EnMiseAJour;
    RemplirListePeriodes();
    // l'année entière se calcule en moyenne des moyennes de ses périodes, tout autre choix période
    // par période : le choix (tel que la liste l'a gardé) fixe le mode de calcul des moyennes
    ModeCalculMoyennes = E_AffichagePeriode().GenreSelection == 1 ? 1 : 2;
    const SelectionPeriode& apres = E_AffichagePeriode().Selection;
    // A user's choice refreshes the view in all cases; one made during an update does so just when
    // it ends on a standard period different from the former one.
    if (utilisateur || (apres.Genre == 2 && ComparerSelectionsPeriode(avant, apres) != 0)) ActualiserAffichagePeriode();
}

// Records the new start of the marking dates, and nothing if it has not changed. A start later
// than the end is not refused: the two are exchanged, so a start of the 20th with an end of the
// 10th gives the 10th to the 20th.
void TFicheAffichagePeriode::SaisieDateDebutPeriodeCloseUp() {
    const double date = SaisieDateDebutPeriode->Date();
    CalendrierBase c = LireCalendrier();
    if (date != c.NotationDebut) {
        ModifierDateNotationDebut(date);
        // Read again because c is a copy taken before the change.
        c = LireCalendrier();
        if (c.NotationDebut > c.NotationFin) {
            const double debut = c.NotationDebut, fin = c.NotationFin;
            ModifierDateNotationDebut(fin);
            ModifierDateNotationFin(debut);
        }
    }
    RemplirListePeriodes();
    if (!EnMiseAJour) ActualiserAffichagePeriode();
}

// The same rule seen from the end date: an end earlier than the start exchanges the two.
void TFicheAffichagePeriode::SaisieDateFinPeriodeCloseUp() {
    const double date = SaisieDateFinPeriode->Date();
    CalendrierBase c = LireCalendrier();
    if (date != c.NotationFin) {
        ModifierDateNotationFin(date);
        c = LireCalendrier();
        if (c.NotationFin < c.NotationDebut) {
            const double debut = c.NotationDebut, fin = c.NotationFin;
            ModifierDateNotationDebut(fin);
            ModifierDateNotationFin(debut);
        }
    }
    RemplirListePeriodes();
    if (!EnMiseAJour) ActualiserAffichagePeriode();
}

namespace {

// Ce que demande l'ancrage en cours : la forme de la liste et le libellé des dates.
struct DemandePanelPeriode {
    uint8_t ModeListe = 0;
    bool LibelleDates = false;
} demandePanelPeriode;

// Le panneau remplit l'hôte, au-dessus de ses voisins.
TEcranAncre<TFicheAffichagePeriode> ecranPanelPeriode = [] {
    using F = TFicheAffichagePeriode;
    TEcranAncre<F> e(&FicheAffichagePeriode);
    e.Panneaux = {&F::PanelPeriode};
    e.Masquer = e.MasquerAuRetour = e.MontrerAuRetour = true;
    e.SurCreer = [](F& f, QWidget*, int32_t) { f.AfficherLibelleDates = demandePanelPeriode.LibelleDates; };
    e.SurPoser = [](F& f, QWidget* hote, int32_t) {
        f.PanelPeriode->SetAlign(TAlign::alClient);
        f.PanelPeriode->SetBounds(0, 0, hote->width(), hote->height());
        // Written straight to the field, as FixerModeListe would refill at once. The refill waits
        // until the panel has its bounds, because the number of visible rows depends on its place
        // on the screen.
        f.ModeListe = demandePanelPeriode.ModeListe;
        f.LabelDatesPeriode->SetVisible(demandePanelPeriode.LibelleDates);
        f.RemplirListePeriodes();
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.PanelPeriode->BringToFront(); };
    return e;
}();

} // namespace

bool PanelPeriodeAncre() { return ecranPanelPeriode.Affichee(); }

void InitialiserAffichagePeriode() { InstallerCrochets(); }

void AfficherPanelPeriode(QWidget* hote, uint8_t modeListe, bool libelleDates) {
    // Recorded before the docking, whose routines above read it: Afficher is given nothing but the
    // host.
    demandePanelPeriode = {modeListe, libelleDates};
    ecranPanelPeriode.Afficher(hote);
}

void RetirerPanelPeriode() { ecranPanelPeriode.Retirer(); }

// Fits the host to the parts in use. It does nothing without a docked form or a host; in the
// vertical form the parts are stacked and the host keeps its size.
void DisposerPanelPeriode(bool versLaDroite, bool vertical) {
    if (!ecranPanelPeriode.FicheAffichee()) return;
    TFicheAffichagePeriode& f = *ecranPanelPeriode.FicheAffichee();
    f.LabelDatesPeriode->SetAlign(TAlign::alLeft);
    QWidget* hote = f.PanelPeriode->Parent();
    if (!hote) return;
    if (vertical) {
        f.PanelPeriode->SetAlign(TAlign::alClient);
        f.PanelCBPeriode->SetAlign(TAlign::alTop);
        f.PanelDates->SetAlign(TAlign::alBottom);
        return;
    }
    if (versLaDroite) {
        const TDispositionFenetrePrincipale& d = *DispositionFenetrePrincipale;
        // Keeps 50 pixels on the right: a client area of 1200 and a content of 800 put the host at
        // 350.
        hote->move(d.TailleZoneClient.Largeur - d.TailleContenuEcran.Largeur - 50, hote->y());
    }
    // Adds up the parts in use: a list of 168 and dates of 233, without the label, give 404.
    const int l = (f.DatesVisibles ? f.PanelDates->Width() : 0) + f.PanelCBPeriode->Width() +
                  (f.AfficherLibelleDates ? f.LabelDatesPeriode->Width() : 0) + 3;
    hote->resize(l, hote->height());
}

// Names the current choice from the shared state, so it needs no form. An unknown kind leaves the
// text unchanged.
void TexteSelectionPeriode(std::string& texte) {
    const auto& e = E_AffichagePeriode();
    switch (e.GenreSelection) {
    case 0: texte = TraduireCle("EcnPeriodeTousLesDevoirs"); break;
    case 1:
        texte = TraduireCle(e.PeriodeAffichee == 4 || e.PeriodeAffichee == 5 ? "EcnPeriodeAnnee2Semestres"
                                                                           : "EcnPeriodeAnnee3Trimestres");
        break;
    case 2:
        texte = e.PeriodeAffichee >= 1 && e.PeriodeAffichee <= 5 ? TraduireCle(kStandards[e.PeriodeAffichee - 1])
                                                                 : TraduireCle("EcnPeriodeAnneeContinue");
        break;
    case 3: {
        const CalendrierBase c = LireCalendrier();
        texte = TraduireCle("EcnPeriodeDu") + " " + DateEnTexteCourt(c.NotationDebut) + " " + TraduireCle("EcnPeriodeAu") +
                " " + DateEnTexteCourt(c.NotationFin);
        break;
    }
    case 4: RecupererNomPeriode(e.PeriodeAffichee, texte); break;
    default: break;
    }
}

// The text stays empty unless a genre is set and the selection is a standard period. It starts
// with a space.
void TexteDatesSelection(const SelectionPeriode& s, std::string& texte) {
    texte.clear();
    if (E_AffichagePeriode().GenreAffiche == 0 || s.Genre != 2) return;
    texte = " du " + FormaterDateHeure("d mmmm yyyy", s.DateDebut) + " au " + FormaterDateHeure("d mmmm yyyy", s.DateFin);
}

} // namespace tvl
