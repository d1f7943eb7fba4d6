#pragma once
// What the record-file layer needs of the tables: the users base and the user's settings file
// (tables/utilisateurs/BaseUtilisateurs, tables/utilisateurs/ParametresUtilisateur), installed by the tables at their start.
// Empty slots are skipped: nothing read or written; the record-file layer puts it back at its
// finalisation.
#include <functional>

namespace tvl {

class FluxFichier;

struct TablesPourDonnees {
    // The logged-in user is the supervisor or a member of an administration group.
    std::function<bool()> EstAdministrateur = [] { return false; };
    // The users base's reader (nullptr stream: only complete the defaults) and writer. The reader
    // answers False when the file is damaged: the users base is then left empty and the file
    // untouched. Empty: nothing read or written.
    std::function<bool(FluxFichier* flux, const std::function<void()>& rappel)> LireBaseUtilisateurs;
    std::function<void(FluxFichier& flux)> EcrireBaseUtilisateurs;
    // The user's display settings: reader, writer and defaults when the file is missing. Empty:
    // nothing read, written or set.
    std::function<void(FluxFichier& flux)> LecteurParametres;
    std::function<void(FluxFichier& flux)> EcrivainParametres;
    std::function<void()> ParametresParDefaut;
};
extern TablesPourDonnees TablesDonnees;

} // namespace tvl
