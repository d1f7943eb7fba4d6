#pragma once
// What administration (users, groups and their rights, the general parameters) adds to the data
// layers; each default keeps the base's own rule.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "tables/EnsembleDroits.h"

namespace tvl {

// A change of the school year's first date, with what follows it.
struct ChangementPremiereDate {
    double PremiereDate = 0;
    bool AjusterDerniereDate = false;
    bool LibelleToujours = false;
    bool DeplacerEleves = false;
    bool RedaterDonnees = false;
    bool Journaliser = false;
};

// The hour grid fitted to the absence sequences: the values written to the base; the places of
// the shown days and of the week follow from the places per day.
struct AjustementGrilleHoraire {
    int32_t PlacesParHeure = 1;
    int32_t HeuresParJour = 10;
    int32_t PlacesParJour = 10;
    int32_t MinutesParPlace = 60;
    int32_t PremierePlaceApresMidi = 5;
};

// The establishment's identity as an import's file gives it (the timetable product's).
struct IdentiteEtablissementImport {
    std::string Nom, Adresse, Numero, CodePostal, Ville, Academie, Departement, TelSecretariat, TelScolarite, Fax;
};

// What the staff extract gives of the establishment: only the fields it holds are written.
struct EtablissementExtraitPersonnel {
    std::optional<std::string> NomInfos, Nom, Adresse, CodePostal, Ville, TelSecretariat, Numero, Academie, AnneeScolaire;
};

// Without administration, the automatic import's problem word lives in memory only.
inline uint16_t& MotProblemesImportSansBase() {
    static uint16_t mot = 0;
    return mot;
}

struct AdministrationPourDonnees {
    // Upgrades the rights of a group read from a groups section of an older version than 6.
    std::function<void(uint16_t version, TEnsembleDroits& droits)> MettreAJourEnsembleDroits = [](uint16_t, TEnsembleDroits&) {};
    // The notation scheme a new class takes (the general parameter of the notation buttons of the
    // parameters screen): 1 trimesters until administration sets it.
    std::function<uint8_t()> GenreNotationParDefaut = [] { return uint8_t(1); };
    // The connected user may change the pupils' roll-call flag (modification mode and the user's or
    // the teacher profile's right); no by default, so a merged file leaves the roll call alone.
    std::function<bool()> AutoriseModificationAppel = [] { return false; };
    // The defaults of the current base's parameters (school year, calendar, grid, options), given
    // after the header's values are emptied; until administration gives them, empty they stay.
    std::function<void()> InitialiserParametresBase = [] {};
    // Moves the school year's first date of the current base. Unset: the year stays where it is.
    std::function<void(const ChangementPremiereDate& changement)> ChangerPremiereDateAnnee = [](const ChangementPremiereDate&) {};
    // Asks how last year's base, loaded in memory, becomes the new year's one (the options of
    // basefile/NettoyageBase); True when the user confirmed. Unset: no base is built.
    std::function<bool()> ConstruireDepuisAnneePrecedente = [] { return false; };
    // What a new absence without reason takes: the letter template and SMS type of the parameters
    // (Idents, 0 none); and whether an absence's settlement follows its receivability. Unset: none, no.
    std::function<uint32_t()> LettreTypeAbsenceDeMotifInconnu = [] { return 0u; };
    std::function<uint32_t()> SMSTypeAbsenceDeMotifInconnu = [] { return 0u; };
    std::function<uint32_t()> LettreTypeRetardDeMotifInconnu = [] { return 0u; };
    std::function<uint32_t()> SMSTypeRetardDeMotifInconnu = [] { return 0u; };
    // The two letter-template parameters changed (an Ident, 0 none); true when written. Unset:
    // nothing is written.
    std::function<bool(uint32_t ident)> ModifierLettreTypeAbsenceDeMotifInconnu = [](uint32_t) { return false; };
    std::function<bool(uint32_t ident)> ModifierLettreTypeRetardDeMotifInconnu = [](uint32_t) { return false; };
    std::function<bool()> ReglementAbsenceAuto = [] { return false; };
    // The report-card half-days of an absence are its raw half-days (else its computed ones); raw,
    // as in a new base, until administration answers.
    std::function<bool()> DJBruteBulletin = [] { return true; };
    // Teachers may delete at a roll call the absences others entered (a parameter of the base); no,
    // as in a new base, until administration answers.
    std::function<bool()> AutorisationSuppAbsenceProf = [] { return false; };
    // The rounding kind of exam points (a kind of NoteArrondir), kept in the base's header: 1, as
    // in a new base, until administration answers.
    std::function<uint8_t()> GenreArrondiPointsExamen = [] { return uint8_t(1); };
    // Writes a fitted hour grid into the current base's parameters. Unset: the grid stays as it is.
    std::function<void(const AjustementGrilleHoraire& grille)> AjusterGrilleHoraire = [](const AjustementGrilleHoraire&) {};
    // The grid flag that keeps the hour labels as they are (and hides their settings); off, and
    // left alone, until administration keeps it.
    std::function<bool()> GrilleHoraireFigee = [] { return false; };
    std::function<void(bool figee)> FixerGrilleHoraireFigee = [](bool) {};
    // The base keeps its absences and lateness in the ministry's exchange format (a parameter of
    // the school year); no, as in a new base, until administration answers.
    std::function<bool()> AbsencesAuFormatGEP = [] { return false; };
    // The report card's appraisals the user may enter, in modification mode only: on a pupil's
    // card (record number) and on a class's card. No entry until administration answers.
    std::function<bool(uint32_t eleve)> SaisieAppreciationsBulletinEleve = [](uint32_t) { return false; };
    std::function<bool(uint32_t classe)> SaisieAppreciationsBulletinClasse = [](uint32_t) { return false; };
    // A teacher's appraisal of a service (record number) for a pupil of a class, in modification
    // mode only; no entry until administration answers.
    std::function<bool(uint32_t service, uint32_t classe, uint32_t eleve)> SaisieAppreciationService =
        [](uint32_t, uint32_t, uint32_t) { return false; };
    // The council's appraisals of the card (headings 1 to 3) may be entered: a named teacher whose
    // profile writes the general appraisals, else an administrator in modification mode. A named
    // teacher may change the appraisals of the services he does not teach (his profile's right).
    // No until administration answers.
    std::function<bool()> SaisieAppreciationsConseil = [] { return false; };
    std::function<bool()> ModifAppreciationsAutresProfesseurs = [] { return false; };
    // The base is open for modification, not in consultation; no until administration answers.
    std::function<bool()> ModeModification = [] { return false; };
    // The national exam's evaluations are labelled by their short codes ("MS", "ME"...): no, as in
    // a base older than the choice, until administration answers.
    std::function<bool()> NomenclatureNotanet = [] { return false; };
    // The problem word of the automatic import, kept with its settings in the base, and its
    // journalled change (False when refused).
    std::function<uint16_t()> MotProblemesImport = [] { return MotProblemesImportSansBase(); };
    std::function<bool(uint16_t mot)> ModifierMotProblemesImport = [](uint16_t mot) {
        MotProblemesImportSansBase() = mot;
        return true;
    };
    // The results apply the report card's settings (the general parameter of the results options);
    // no, as in a new base, until administration answers.
    std::function<bool()> ResultatsSelonBulletin = [] { return false; };
    // Writes an imported establishment identity into the current base's parameters, each field by
    // its journalled setter. Unset: nothing is written.
    std::function<void(const IdentiteEtablissementImport& identite)> EcrireIdentiteEtablissement = [](const IdentiteEtablissementImport&) {};
    // Writes the fields the staff extract holds, each by its journalled setter, a field equal to the
    // stored one left alone. Unset: nothing is written.
    std::function<void(const EtablissementExtraitPersonnel& e)> EcrireEtablissementExtraitPersonnel = [](const EtablissementExtraitPersonnel&) {};
    // The users base's hooks for the accounts and groups the product builds in, called while it
    // completes a load, in this order. The staff accounts, made when the users table was empty
    // (the workspace account always); the current user is the workspace account. Unset: none.
    std::function<void(bool tableVide)> CreerComptesIntegres = [](bool) {};
    std::function<bool()> EstCompteENT = [] { return false; };
    // The staff groups with their rights, made when the groups table was empty. Unset: none.
    std::function<void(bool tableVide)> CreerGroupesIntegres = [](bool) {};
    // The placeholder server profile, when the profiles table was empty. Unset: the users base makes
    // it itself, as it does whenever it is missing.
    std::function<void()> CreerProfilServeurBidon = [] {};
    // Every built-in account, and the staff accounts too when tousLesComptes, joins its group for
    // the placeholder profile. Unset: none.
    std::function<void(bool tousLesComptes)> AffecterComptesIntegres = [](bool) {};
    // The current user is one of the built-in accounts, the staff accounts included: the login at
    // start-up counts them as the base's own built-ins, and refuses a staff account that holds no
    // password. Unset: only the base's own.
    std::function<bool()> EstCompteIntegre = [] { return false; };
};
extern AdministrationPourDonnees AdministrationDonnees;

} // namespace tvl
