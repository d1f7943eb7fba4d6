#pragma once
// What the screens need of the results (exams, history of averages), installed by the results
// folder from its own start.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tvl {

// A row of the national-exam recap's working table: the pupil (position in the pupils' index 2),
// his language average (a mark) and his exam points (an accumulator).
struct LigneRecapBrevet {
    uint32_t Eleve = 0;
    uint16_t MoyenneLangue = 0xFFFE;
    uint32_t Points = 0xFFFE;
};

struct ResultatsPourEcrans {
    // The history screen is open; by default not.
    std::function<bool()> HistoriqueOuvert = [] { return false; };
    // The results screen is the application's current main screen (it offers the all-services
    // entry of the pupil's report-card sheet); by default not.
    std::function<bool()> EcranResultatsCourant = [] { return false; };
    // The results tab opened on its simulations page; false when there is none, and the marks menu's
    // command then shows the simulations in a window of their own.
    std::function<bool()> AfficherPageSimulations = [] { return false; };
    // The history's and the brevet form's displays are refreshed. By default nothing.
    std::function<void()> ActualiserAffichageNoteHistorique = [] {};
    std::function<void()> ActualiserSaisieFicheBrevet = [] {};

    // The choice of a brevet series is offered; by default not (no folder keeps the school exams), and
    // the commands that would ask it are greyed.
    std::function<bool()> SerieBrevetOfferte = [] { return false; };
    // The choice of a brevet series; True when confirmed with a row chosen. By default none is chosen.
    std::function<bool(uint32_t& serie)> SelectionnerSerieBrevet = [](uint32_t&) { return false; };
    std::function<void(const std::vector<uint32_t>& eleves, uint32_t serie)> AffecterSerieBrevet =
        [](const std::vector<uint32_t>&, uint32_t) {};

    // The national-exam recap: the marker of its last computation (-1 when its rows are to be
    // taken as they stand), the classes it shows (its current class, else its class list) and its
    // rows in record-number order. Unset: no recap, no class and no row.
    std::function<int32_t()> MarqueurCalculRecapBrevet = [] { return int32_t(-1); };
    std::function<std::vector<uint32_t>()> ClassesRecapBrevet = [] { return std::vector<uint32_t>(); };
    std::function<std::vector<LigneRecapBrevet>()> LignesRecapBrevet = [] { return std::vector<LigneRecapBrevet>(); };
    // The options dialog of the subjects the results show, modal; it refreshes the simulations on
    // closing. By default the settings button of the simulations does nothing.
    std::function<void()> OuvrirOptionsMatieresAffichees = [] {};
};
extern ResultatsPourEcrans ResultatsEcrans;

} // namespace tvl
