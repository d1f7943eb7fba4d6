#pragma once
// The steps the subject folders take around the reading of a base. Each folder lists its own steps
// (tables/<subject>/Modules<Subject>.cpp, beside its units); the order across folders is behaviour (a
// step reads what an earlier one converted), so it is written once, here, as the ranks below.
#include <span>

namespace tvl {

// How the tables were read: the passes leave out what does not apply to such a read.
struct ContexteChargement {
    // Another base read as a source of data: only the repairs that such data need.
    bool AutreBase = false;
    // A teacher's marks file merged into the open base: no version conversions.
    bool FichierProfesseur = false;
    // The repairs are asked: an old file, Shift held at opening, or a teacher's file.
    bool Reparation = false;
    // The conversions of old bases were forced (Shift held at opening): they run whatever the
    // version, and the ident counters are brought up to date afterwards.
    bool ConversionForcee = false;
};

enum class MomentChargement {
    Avant,          // before the tables of a file are read
    ApresAutreBase, // once another base is read as a source of data
    Apres,          // once every table is read (the after-read conversions)
    Verification,   // the check-and-repair pass of an opened base
    Compteurs,      // before each table's ident counter is raised to its highest ident
    Ouverture,      // a base was opened or created
};

// One rank per step, in the order they run, the moments' sections in the moments' order; a moment
// only runs its own ranks.
enum class EtapeChargement {
    // Avant
    ClassesPreparer,
    PeriodesPreparer,
    ElevesPreparer,
    // ApresAutreBase
    MatieresReparerAutreBase,
    // Apres
    Professeurs,
    Classes,
    MatieresConversionForcee,
    Eleves,
    Orientations,
    Groupes,
    Notes,
    Periodes,
    Sequences,
    ModelePeriodes,
    Correspondances,
    // A teacher's marks file stops here: what follows converts versions.
    Devoirs,
    Regimes,
    Appreciations,
    VieScolaire,
    Cours,
    // Bases older than 7.0.0.0: their course exclusions, event kinds and pupil events, once the
    // punishments, files and courses they become are read and converted.
    EvenementsAnciens,
    // The letter templates' categories and protection of older bases.
    LettresTypes,
    // Bases older than 3.0.1: the guidance reference delivered beside the program, once their
    // levels are converted.
    ReferenceOrientations,
    // Verification
    MatieresVerifier,
    ClassesVerifier,
    AutorisationsVerifier,
    PersonnesVerifier,
    AbsencesRepasVerifier,
    ElevesVerifier,
    NotesVerifier,
    ServicesVerifier,
    PeriodesVerifier,
    EvenementsVerifier,
    ProfesseursVerifier,
    WebVerifier,
    GroupesVerifier,
    AppreciationsVerifier,
    ResponsablesReparer,
    OrientationsReparer,
    ReferencesOrientationReparer,
    // Compteurs
    CompteurProfMetaMatiere,
    // Ouverture
    Calendrier,
    VieScolaireOuverte,
    Fin // not a step: the number of ranks
};
// The last after-read step a teacher's marks file takes.
inline constexpr EtapeChargement kDerniereEtapeFichierProfesseur = EtapeChargement::Correspondances;

struct PasseChargement {
    MomentChargement Moment;
    EtapeChargement Rang;
    void (*Faire)(const ContexteChargement&);
};
using ListePasses = std::span<const PasseChargement>;

} // namespace tvl
