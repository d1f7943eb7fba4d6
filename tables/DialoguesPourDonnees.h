#pragma once
// What the data layers ask of the dialogs: the shell's view refresh after an import, the base
// chooser and the transfer confirmation of the recoveries, the period chooser of the selection,
// the pupil extraction's criteria and the school-life screens' request. The dialogs fill it from
// their module start; by default the safe answers: nothing refreshed, nothing chosen or confirmed,
// tab 0.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tvl {

struct TypeRubriquesInfos;

struct DialoguesPourDonnees {
    // The current view shown again after the base changed under it; nothing by default.
    std::function<void()> ActualiserVueCourante = [] {};
    // The open-file dialog: the chosen path, nothing when cancelled (the default).
    std::function<std::optional<std::string>(const std::string& titre, const std::string& dossier)> ChoisirFichierBase =
        [](const std::string&, const std::string&) { return std::nullopt; };
    // The confirmation dialog of a history transfer; True when validated, False by default.
    std::function<bool(const TypeRubriquesInfos& infos)> ConfirmerTransfertHistorique = [](const TypeRubriquesInfos&) { return false; };
    // The shell's current tab; tab 0 by default.
    std::function<int()> OngletCourant = [] { return 0; };
    // The period chooser's shown scheme, its change, and the rebuild of its list; by default no
    // chooser: scheme 0, and nothing to change or rebuild.
    std::function<uint8_t()> GenreChoix = [] { return uint8_t(0); };
    std::function<void(uint8_t genre)> FixerGenreChoix = [](uint8_t) {};
    std::function<void()> RemplirChoix = [] {};
    // The pupil extraction's criteria start again from everything (a new class, group, level, regime,
    // status or establishment); nothing to reset by default.
    std::function<void()> ReinitialiserCriteresExtraction = [] {};
    // The school-life screens' request (range, weeks, kind, letters' criteria) starts again on the
    // current week, and the group they remember, a record of the base before, goes (a base opened
    // or created); nothing to reset by default.
    std::function<void()> ReinitialiserVieScolaire = [] {};
    // The list-column catalogue: a stored row of an older base's sidecar files (108 bytes) taken
    // back (the pupils' sex column always shown when asked), and the columns' availability and
    // screen defaults computed again; nothing without the catalogue.
    std::function<void(const uint8_t* ligne, bool sexeToujoursAffiche)> AppliquerColonneStockee = [](const uint8_t*, bool) {};
    std::function<void()> RecalculerColonnes = [] {};
    // The tables of a base are made (a new base, or before one is read): every list's and
    // printout's columns go back to their defaults, the base's settings then restoring its choices.
    std::function<void()> ColonnesParDefaut = [] {};
};
extern DialoguesPourDonnees DialoguesDonnees;

} // namespace tvl
