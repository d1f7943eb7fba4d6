#pragma once
// Modes of the attendance tab's pages that count what the page asks of them, put in place of the
// program's for one test and the program's given back when the guard goes; the pages' remembered
// modes start as at program start (mode 1) and are given back too.
#include <QWidget>
#include <array>
#include <map>
#include <vector>

#include "GardeCrochet.h"
#include "dialogs/PanelEleves.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"

namespace essai {

// Docks as a screen of the page does: it records itself as the page's mode on the way in and clears
// it on the way out, and does nothing when asked twice.
struct EspionMode {
    // Every call of the page to dock it, the ones it ignored included.
    int Appels = 0;
    int Activations = 0, Desactivations = 0, Actualisations = 0, Redimensionnements = 0;
    bool Ancre = false;
    QWidget* Hote = nullptr;
    // The screen declines to dock, as one does for a user without its right.
    bool Refuse = false;
};

class GardeModesPages {
public:
    GardeModesPages(std::vector<int> absences, std::vector<int> dispenses) {
        for (int m = 1; m <= 5; ++m) anciensAbsences_[size_t(m)] = tvl::RemplacerModeAbsences(m, {});
        for (int m = 1; m <= 2; ++m) anciensDispenses_[size_t(m)] = tvl::RemplacerModeDispenses(m, {});
        memoriseAbsences_ = tvl::ModeMemoriseAbsences();
        memoriseDispenses_ = tvl::ModeMemoriseDispenses();
        tvl::DefinirModeMemoriseAbsences(1);
        tvl::DefinirModeMemoriseDispenses(1);
        for (int m : absences) tvl::RemplacerModeAbsences(m, {true, Espion(espionsAbsences_[m], m, true)});
        for (int m : dispenses) tvl::RemplacerModeDispenses(m, {true, Espion(espionsDispenses_[m], m, false)});
    }
    ~GardeModesPages() {
        for (int m = 1; m <= 5; ++m) tvl::RemplacerModeAbsences(m, anciensAbsences_[size_t(m)]);
        for (int m = 1; m <= 2; ++m) tvl::RemplacerModeDispenses(m, anciensDispenses_[size_t(m)]);
        tvl::DefinirModeMemoriseAbsences(memoriseAbsences_);
        tvl::DefinirModeMemoriseDispenses(memoriseDispenses_);
    }
    GardeModesPages(const GardeModesPages&) = delete;
    GardeModesPages& operator=(const GardeModesPages&) = delete;

    EspionMode& Absences(int mode) { return espionsAbsences_[mode]; }
    EspionMode& Dispenses(int mode) { return espionsDispenses_[mode]; }

private:
    static tvl::TVueCoquille Espion(EspionMode& e, int mode, bool absences) {
        tvl::TVueCoquille m;
        m.Couleur = 0x0000FFFF;
        m.Activer = [&e, mode, absences](QWidget* hote, int32_t) {
            ++e.Appels;
            if (e.Ancre || e.Refuse) return;
            e.Ancre = true;
            e.Hote = hote;
            ++e.Activations;
            if (absences) tvl::DefinirModeCourantAbsences(mode);
            else tvl::DefinirModeCourantDispenses(mode);
        };
        m.Desactiver = [&e, mode, absences] {
            if (!e.Ancre) return;
            e.Ancre = false;
            ++e.Desactivations;
            if (absences && tvl::ModeCourantAbsences() == mode) tvl::DefinirModeCourantAbsences(0);
            if (!absences && tvl::ModeCourantDispenses() == mode) tvl::DefinirModeCourantDispenses(0);
        };
        m.Actualiser = [&e](int32_t) { ++e.Actualisations; };
        m.Redimensionner = [&e] { ++e.Redimensionnements; };
        return m;
    }

    // std::map: the spies' addresses stay put while others are added
    std::map<int, EspionMode> espionsAbsences_, espionsDispenses_;
    std::array<tvl::TInscriptionModePage, 6> anciensAbsences_{}, anciensDispenses_{};
    int memoriseAbsences_ = 1, memoriseDispenses_ = 1;
};

// The absence page's remembered mode as at program start (the pupil grid) for one test, and the
// program's given back: a test that leaves a page on another screen would open the next test's page there.
struct GardeModeMemoriseAbsences {
    int Mode = tvl::ModeMemoriseAbsences();
    GardeModeMemoriseAbsences() { tvl::DefinirModeMemoriseAbsences(tvl::kModeGrilleAbsences); }
    ~GardeModeMemoriseAbsences() { tvl::DefinirModeMemoriseAbsences(Mode); }
};

// What the pupil absence grid keeps for the whole program run - its module state, the grid model's
// shown pupils, weeks and current reasons, the docked list's pupils, the school-life range, the page's
// remembered mode - given back after a test, so that the next one starts where the program starts.
struct GardeEtatGrilleAbsences {
    GardeCrochet<tvl::EtatVieScolaire> vieScolaire{tvl::VieScolaire};
    GardeCrochet<tvl::EtatGrilleAbsRet> etat{tvl::EtatAbsRet()};
    GardeCrochet<std::vector<uint32_t>> eleves{tvl::ElevesGrilleAbsence()};
    GardeCrochet<std::vector<uint32_t>> elevesPanneau{tvl::ElevesCourants()};
    GardeCrochet<tvl::TypeDomaineHebdomadaire> semaines{tvl::SemainesGrilleAbsence()};
    GardeCrochet<int32_t> motifAbsence{tvl::MotifAbsenceChoisiGrille()}, motifRetard{tvl::MotifRetardChoisiGrille()};
    GardeModeMemoriseAbsences mode;
    // the roll call's kept choices (entry mode, display, lateness minutes, teacher...)
    GardeCrochet<tvl::EtatSaisieAppel> appel{tvl::EtatAppel()};
};

} // namespace essai
