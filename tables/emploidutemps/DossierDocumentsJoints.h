#pragma once
// Where the stored copies of the attached files live, the names they take, and the transfer trace.
// The folder lies beside the base file and is named after it: two copies of a base in two folders
// keep apart copies, and the program's own folder, read-only once installed, is never written. A
// label becomes a file name only through NomFichierPourLibelle, which never leaves the folder.
// Paths are 1252 texts with "/" between levels.
#include <cstdint>
#include <string>

namespace tvl {

class TTraceSimple;

// The folder of a teacher's stored copies for the base at that path, trailing separator included:
// "<folder of the base>/<base name without extension>.DocJoint/<teacher ident>/". Empty without a base.
std::string RepertoireDocumentsJointsDeBase(const std::string& cheminBase, uint32_t identProfesseur);
// The folder above: "<folder of the base>/<base name without extension>.DocJoint/". Empty without a base.
std::string DossierDocumentsJointsDeBase(const std::string& cheminBase);
// The same for the open base (CheminBase).
std::string RepertoireDocumentsJointsBaseCourante(uint32_t identProfesseur);

// The name (no folder) of the stored copy of a document of that label whose source has that
// address: the label with every separator, control character, reserved character and dot run made
// "_", cut to fit a file name, and the address's extension. A label changed on the way, or one
// holding a dot when the address has no extension, gets "~" and eight hexadecimal digits of its own
// checksum, so that two labels never share a name.
std::string NomFichierPourLibelle(const std::string& libelle, const std::string& adresse);

// The trace "TransfertDocsJoints", made at the module's start; nullptr before. Its file is
// "<program name>.TransfertDocsJoints.log" in the program's writable data folder.
TTraceSimple* TraceTransfertDocsJoints();
std::string CheminTraceTransfertDocsJoints();
// The trace's level read again from the user's settings: key "Traces", integer value
// "TransfertDocsJoints" (True counts as 1); 0 when missing.
void LireNiveauTraceTransfertDocsJoints();
// The trace line at level 1 with the trace's indentation, and the indentation moved.
void TracerTransfertDocsJoints(const std::string& message);
void IndenterTraceTransfertDocsJoints();
void DesindenterTraceTransfertDocsJoints();

void InitialiserDossierDocumentsJoints();
void FinaliserDossierDocumentsJoints();

} // namespace tvl
