#pragma once
// The passes the base loader runs over the table units around the reading of a base, each calling
// the units' own steps in one fixed order: before the tables are read, once they are read (the
// after-read conversions), and the check-and-repair pass once the base is open. Each unit's step
// decides by itself, from the version of the file read and the conversion flags, whether it has
// anything to do. Also the state a newly opened or created base starts from: the grid origin, the
// hour labels and the school-life filters.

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

// Before the tables of a file are read (not for a partial import or another base read as a source).
void AvantChargementUnites();
// Once every table is read, after the default records (not for a partial import).
void ApresChargementUnites(const ContexteChargement& contexte);
// The check-and-repair pass of an opened base, after the counters and the default records, inside
// one update bracket; `reparation`: a repair was asked at the opening.
void VerifierUnitesChargees(bool reparation);
// Raises each table's ident counter to the highest Ident it holds.
void AjusterCompteursUnites();

// A base was opened or created: the grid origin, the hour labels and the school-life dates and
// filters are those of the new base.
void InitialiserEtatBaseOuverte();

} // namespace tvl
