#pragma once
// What the record-file layer needs of the tables: the users base and the user's settings file
// (tables/utilisateurs/BaseUtilisateurs, tables/utilisateurs/ParametresUtilisateur), installed by the tables at their start.
// By default nothing is read or written; the record-file layer puts it back at its finalisation.
#include <functional>

#include "foundation/Domaine.h"

namespace tvl {

class FluxFichier;

struct TablesPourDonnees {
    // The logged-in user is the supervisor or a member of an administration group.
    std::function<bool()> EstAdministrateur = [] { return false; };
    // The users base's reader (nullptr stream: only complete the defaults) and writer. The reader
    // answers False when the file is damaged: the users base is then left empty and the file
    // untouched. By default nothing is read (a whole file) or written.
    std::function<bool(FluxFichier* flux, const std::function<void()>& rappel)> LireBaseUtilisateurs =
        [](FluxFichier*, const std::function<void()>&) { return true; };
    std::function<void(FluxFichier& flux)> EcrireBaseUtilisateurs = [](FluxFichier&) {};
    // The user's display settings: reader, writer and defaults when the file is missing. By
    // default nothing is read, written or set.
    std::function<void(FluxFichier& flux)> LecteurParametres = [](FluxFichier&) {};
    std::function<void(FluxFichier& flux)> EcrivainParametres = [](FluxFichier&) {};
    std::function<void()> ParametresParDefaut = [] {};
    // The open base may be changed (the access mode, tables/utilisateurs/ModeAcces.h): by default it
    // may, as the mode starts.
    std::function<bool()> AccesEnModification = [] { return true; };
    // The school year's week of the day alone, by the hours grid; by default no week.
    std::function<TypeDomaineHebdomadaire()> SemaineDuJour = [] { return TypeDomaineHebdomadaire{}; };
};
extern TablesPourDonnees TablesDonnees;

} // namespace tvl
