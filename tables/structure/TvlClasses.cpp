/*
 * Keeps the school's classes in one record table: reading and writing their file layouts, changing
 * fields, walking, extracting, archiving and deleting them, and dating what is published. The
 * functions share one record buffer and one current position, so a change first goes to a class,
 * edits the buffer, then writes it through MettreAJour, or MettreAJourJournalise when the change
 * must also be signalled and the base marked modified. Forms that take a class number save the
 * position and put it back; the forms without one work on the class that is current. Moving to a
 * record overwrites unwritten edits, which is why numbers, images and lists are copied before
 * other code runs. InitialiserClasses must come first, since it builds the unit reached through
 * Unite_Classes, and FinaliserClasses destroys it.
 */
#include "tables/structure/TvlClasses.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/NetQa.h"
#include "tables/CatalogueTables.h"
#include "tables/utilisateurs/ConnexionProfesseur.h"
#include "tables/CreationsAnnoncees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/web/TvlRelationsInternet.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/NotesPourDonnees.h"
#include "tables/OrientationPourDonnees.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/ResultatsPourDonnees.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/temps/PlacesHoraires.h"

namespace tvl {

// Access to the tables a class refers to, looked up by tag in InitialiserClasses. The decoders use
// them to turn idents into record numbers, the encoders for the reverse, and the field changes to
// check that a reference exists.
TableVoisine NiveauxClasses, ProfesseursClasses, ExamensClasses, FilieresClasses, MaquettesReleveClasses,
    MaquettesBulletinClasses;
std::vector<uint32_t> MaquettesBulletinAConvertir;
// Classes whose notation kind differs from the merged file's, noted by InsererLuClasses and
// handled, then emptied, by ClassesTerminerChargement.
LongSet ClassesARealigner{};
bool RealignementClasses = false;
// Refreshed by ActualiserProfesseurConnectePrincipal; it depends on the head teachers and on the
// levels of the classes, so it is only as recent as the last call.
bool ProfesseurConnecteEstProfPrincipalTroisieme = false;
LongSet ClassesMarquees{};

namespace {

constexpr int kNumeroTableClasses = 12;
// Index 1, searched by ident, has no constant here. Index 5 is handed to the description as the
// file-key index and is not set up in DefinirIndexClasses, which explains the gap between the two
// head-teacher indexes.
constexpr uint32_t kIndexNom_Classes = 2, kIndexActiveExtraite = 3, kIndexProf1 = 4, kIndexCleClasses = 5, kIndexProf2 = 6;
// The answer of the message box that counts as yes; with another answer the callers change
// nothing.
constexpr int kOuiClasses = 6;

// Built by InitialiserClasses and reset by FinaliserClasses. Functions that may be called outside
// that span test this pointer before TableClasses().
std::unique_ptr<TUniteTable> Unite_Classes;
// Set while the default class is created: the extraction criteria are not reset for it.
bool CreationParDefaut = false;
// The report-card template ident of the record being read from an old base file.
uint32_t MaquetteBulletinLue = 0;

// Goes through Unite_Classes without testing it, so a test of TableClasses() alone covers a table
// that is not open, not a unit that is not built.
TTableStockage* TableClasses() { return Unite_Classes->Table(); }
// The single record buffer. It shows the current class until another record is read or a search
// key is written into it; a reference kept across such a move then shows another class.
Classe& C_Classes() { return ClasseCourante(); }
uint32_t NumeroClasses() { return StockageNumeroRecordCourant(TableClasses()); }
// Moves the table and loads the class into the buffer. Number 0 means no class and answers False,
// as does a table that is not open. The previous position is not kept: callers that need it hold a
// TPositionSauvee.
bool AllerAClasses(uint32_t classe) { return classe != 0 && TableClasses() && StockageAllerAuRecord(TableClasses(), classe); }
std::string T_Classes(const char* cle) { return TraduireCle(cle); }

// First day of the school year. The code takes the year as this day to this day + 364, both as a
// range for pupils and as limits for dates.
double F_Classes() { return LireCalendrier().PremierJour; }
// Period bounds counted from 0 to 5. An index outside gives 0, which the date rules below read as
// no date.
double B_Classes(int i) { return i >= 0 && i < 6 ? LireCalendrier().Bornes[size_t(i)] : 0.0; }

std::vector<uint32_t> Eleves_Classes(uint32_t classe, double debut, double fin) {
    return ElevesDeClasseEntreDates(classe, debut, fin);
}

int AfficherClasses(const std::string& texte, uint8_t genre, uint8_t boutons) {
    return ControlesDonnees.MessageAvecBoutons(texte, genre, boutons);
}

// Signals the change with the file key found in the buffer, so the buffer must still show the
// class that was changed when this is called.
void JournaliserClasses() {
    ReseauTables.Signaler(kOperationModification, Unite_Classes->IndexRegistre(), static_cast<uint32_t>(C_Classes().CleFichier));
    FichierBaseDonnees.MarquerBaseModifiee();
}

// Writes the buffer over the current class; on a refusal the buffer gets the record back.
bool MettreAJour() {
    // Noted before the write, so that a refused write can be undone by reading this same record
    // again.
    const uint32_t numero = NumeroClasses();
    StockageModifierRecord(TableClasses());
    // A modification succeeds with status 0, whereas an addition succeeds with status 1 (see
    // CreerClasse). The two tests must not be exchanged.
    if (StockageStatut == 0) return true;
    StockageAllerAuRecord(TableClasses(), numero);
    return false;
}

bool MettreAJourJournalise() {
    // The network is asked before the write. On a refusal nothing has been stored yet, but the
    // buffer already holds the caller's edit and has to be reloaded.
    if (ReseauRefuserChangement()) {
        // the buffer shows the class as it stays
        StockageAllerAuRecord(TableClasses(), NumeroClasses());
        return false;
    }
    // Signalled only after a successful write, so other stations are not told of a change that the
    // table refused.
    if (!MettreAJour()) return false;
    JournaliserClasses();
    return true;
}

// The changes of a set of classes: each class of the set that still exists is handed to the
// change; those for which it answers True go back into the set.
template <class Changer>
void ChangerClassesDuTableau(LongSet& ensemble, const Changer& changer) {
    // The class is made current before the change runs, so the change can use the forms that work
    // on the current class. A number whose record is gone answers False here and so drops out of
    // the set.
    TraiterEnsemble(ensemble, [&](uint32_t classe) { return AllerAClasses(classe) && changer(classe); });
}

// ---------------------------------------------------------------- disk layouts

uint32_t RefClasses(const TableVoisine& t, const uint8_t* d) { return NumeroDepuisIdentLu(t, LireU32(d)); }
// The reverse of RefClasses: memory holds the record number of the other table, the file holds its
// ident.
uint32_t Id(const TableVoisine& t, uint32_t numero) { return IdentPourDisque(t, numero); }

// Doubles lie 8 bytes apart: three of them from offset 40 take bytes 40 to 63.
void LireDoubles(const uint8_t* d, double* v, int n) {
    for (int i = 0; i < n; ++i) v[i] = LireDouble(d + 8 * i);
}
void EcrireDoubles(const double* v, int n, uint8_t* d) {
    for (int i = 0; i < n; ++i) EcrireDouble(v[i], d + 8 * i);
}

// Clears the record byte by byte, so Classe must stay a plain structure. Active starts at 1
// because the oldest layouts have no such byte; the later decoders overwrite it with the one in
// the file.
Classe& ViderClasses(void* m) {
    auto& r = *static_cast<Classe*>(m);
    std::memset(&r, 0, sizeof r);
    r.Active = 1;
    return r;
}

// The single-file base, oldest first. Before 1.0.4.0: 40 bytes; 1.0.4.0: 64 bytes, with the
// council dates.
bool DecoderBase40Classes(const uint8_t* d, void* m, const DescriptionTable&) {
    Classe& r = ViderClasses(m);
    // The name starts at 5 and the notation kind stands at 22, which leaves the name 17 bytes.
    // Fields that this layout lacks keep the values set by ViderClasses.
    r.Ident = LireU32(d);
    r.Extraite = d[4];
    r.Nom.Lire(d + 5);
    r.GenreNotation = d[22];
    // Classe has no field for this template, so the ident waits in a global that InsererLuClasses
    // takes and resets for the same record. Decoding two records before inserting the first would
    // lose one ident.
    MaquetteBulletinLue = LireU32(d + 24);
    r.Niveau = RefClasses(NiveauxClasses, d + 28);
    r.ProfPrincipal = RefClasses(ProfesseursClasses, d + 32);
    r.BulletinPersonnalise = d[36];
    return true;
}
bool DecoderBase64AncienClasses(const uint8_t* d, void* m, const DescriptionTable& desc) {
    // The first 40 bytes are those of the older layout; the three council dates follow, 40 + 3 x 8
    // = 64 bytes.
    DecoderBase40Classes(d, m, desc);
    LireDoubles(d + 40, static_cast<Classe*>(m)->DatesConseil, 3);
    return true;
}
// 1.0.5.0: 64 bytes; 4.0.0.0: 72 bytes, with the history flag and the exam.
void LireAvantCinq(const uint8_t* d, Classe& r, bool avecHistorique) {
    // The Active byte at 5 pushes the name to 6 and the notation kind to 23; from 24 on the
    // offsets are those of the 40-byte layout.
    r.Ident = LireU32(d);
    r.Extraite = d[4];
    r.Active = d[5];
    r.Nom.Lire(d + 6);
    r.GenreNotation = d[23];
    MaquetteBulletinLue = LireU32(d + 24);
    r.Niveau = RefClasses(NiveauxClasses, d + 28);
    r.ProfPrincipal = RefClasses(ProfesseursClasses, d + 32);
    r.BulletinPersonnalise = d[36];
    LireDoubles(d + 40, r.DatesConseil, 3);
    // The 64-byte form ends with the council dates, at byte 63. Reading on from 64 would leave the
    // record.
    if (!avecHistorique) return;
    r.Historique = d[64];
    r.ExamenScolaire = RefClasses(ExamensClasses, d + 68);
}
bool DecoderBase64Classes(const uint8_t* d, void* m, const DescriptionTable&) {
    LireAvantCinq(d, ViderClasses(m), false);
    return true;
}
bool DecoderBase72Ancien(const uint8_t* d, void* m, const DescriptionTable&) {
    LireAvantCinq(d, ViderClasses(m), true);
    return true;
}
// 5.0.0.0: 72 bytes without the template; 5.0.1.0: 80 bytes, the report-card dates by default.
void LireCinq(const uint8_t* d, Classe& r) {
    // With the template ident gone from offset 24, the level, the head teacher and the customised
    // flag each stand 4 bytes earlier than in LireAvantCinq. The council dates stay at 40.
    r.Ident = LireU32(d);
    r.Extraite = d[4];
    r.Active = d[5];
    r.Nom.Lire(d + 6);
    r.GenreNotation = d[23];
    r.Niveau = RefClasses(NiveauxClasses, d + 24);
    r.ProfPrincipal = RefClasses(ProfesseursClasses, d + 28);
    r.BulletinPersonnalise = d[32];
    LireDoubles(d + 40, r.DatesConseil, 3);
    r.Historique = d[64];
    r.ExamenScolaire = RefClasses(ExamensClasses, d + 68);
}
bool DecoderBase72(const uint8_t* d, void* m, const DescriptionTable&) {
    LireCinq(d, ViderClasses(m));
    return true;
}
bool DecoderBase80Classes(const uint8_t* d, void* m, const DescriptionTable&) {
    Classe& r = ViderClasses(m);
    LireCinq(d, r);
    // Must follow LireCinq: the default dates are chosen by the notation kind that it has just
    // read.
    ClasseInitialiserDatesBulletins(r);
    return true;
}
// 6.0.0.0: 168 bytes, the second head teacher and the report-card publication.
bool DecoderBase168(const uint8_t* d, void* m, const DescriptionTable&) {
    Classe& r = ViderClasses(m);
    r.Ident = LireU32(d);
    r.Extraite = d[4];
    r.Active = d[5];
    r.Nom.Lire(d + 6);
    r.GenreNotation = d[23];
    r.Niveau = RefClasses(NiveauxClasses, d + 24);
    r.ProfPrincipal = RefClasses(ProfesseursClasses, d + 28);
    // The second head teacher takes offset 32, so the customised flag, at 32 in the previous
    // layout, moves to 36.
    r.ProfPrincipal2 = RefClasses(ProfesseursClasses, d + 32);
    r.BulletinPersonnalise = d[36];
    LireDoubles(d + 40, r.DatesConseil, 3);
    r.Historique = d[64];
    r.ExamenScolaire = RefClasses(ExamensClasses, d + 68);
    LireDoubles(d + 136, r.DatesBulletins, 3);
    // One byte for each of the three report-card dates read just above, in the same order.
    std::memcpy(r.PublierBulletins, d + 160, 3);
    return true;
}
// 7.0.0.0 and 9.0.0.0: 184 bytes; the customised transcript and the template from 9.0.0.0. The
// stream stands at 88, where the per-table file keeps it: 0 for none, and in the files of the
// versions that left those bytes empty.
void LireBase184(const uint8_t* d, Classe& r, bool avecReleve) {
    // The name now has 31 bytes, from 6 to 36, instead of 17. That is why the notation kind is at
    // 37 and the fields after it no longer match the 168-byte layout.
    r.Ident = LireU32(d);
    r.Extraite = d[4];
    r.Active = d[5];
    r.Nom.Lire(d + 6);
    r.GenreNotation = d[37];
    r.Niveau = RefClasses(NiveauxClasses, d + 40);
    r.ProfPrincipal = RefClasses(ProfesseursClasses, d + 44);
    r.ProfPrincipal2 = RefClasses(ProfesseursClasses, d + 48);
    r.BulletinPersonnalise = d[52];
    LireDoubles(d + 56, r.DatesConseil, 3);
    r.Historique = d[80];
    r.ExamenScolaire = RefClasses(ExamensClasses, d + 84);
    r.Filiere = RefClasses(FilieresClasses, d + 88);
    LireDoubles(d + 96, r.DatesSaisieOrientations, 6);
    std::memcpy(r.PublierSaisieOrientations, d + 144, 3);
    LireDoubles(d + 152, r.DatesBulletins, 3);
    std::memcpy(r.PublierBulletins, d + 176, 3);
    // The older 184-byte files have the same size but not these two fields, so they are left at
    // the 0 set by ViderClasses.
    if (!avecReleve) return;
    r.RelevePersonnalise = d[53];
    r.MaquetteReleve = RefClasses(MaquettesReleveClasses, d + 180);
}
bool DecoderBase184Ancien(const uint8_t* d, void* m, const DescriptionTable&) {
    LireBase184(d, ViderClasses(m), false);
    return true;
}
bool DecoderBase184(const uint8_t* d, void* m, const DescriptionTable&) {
    LireBase184(d, ViderClasses(m), true);
    return true;
}

// A partial export in merge mode marks the classes written as extracted unless historical (in the
// file only).
void CoderBaseClasses(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Classe*>(m);
    ClassesMemoireVersEnregistrementBase(r, d);
    // Byte 4 is where the line above has just written Extraite; it is replaced in the output only,
    // the record in memory being const.
    if (EnregistrementParListe && ModeTransfert) d[4] = r.Historique ? 0 : 1;
}

// The per-table files: the fields local to each user (Extraite, ExportTerminale, Active) are not
// there; a creation starts from a cleared record, a modification keeps them.
Classe& PreparerLectureClasses(void* m) {
    // On a modification the record is the one already stored, so a field that an older layout does
    // not read keeps its present value.
    auto& r = *static_cast<Classe*>(m);
    if (OperationDecodee == kOperationCreation) {
        std::memset(&r, 0, sizeof r);
        r.Extraite = 1;
    }
    // These two are set for a modification as well as for a creation. The decoder of the current
    // layout then reads RelevePersonnalise from the file; the older ones leave it at 0.
    r.Active = 1;
    r.RelevePersonnalise = 0;
    return r;
}
// Before 5.0.1: 72 bytes; before 6.0.0: 80, with the stream; before 7.0.0: 168.
void LireTableCinq(const uint8_t* d, Classe& r, uint32_t octetBulletin) {
    // Shared by three layouts that differ in the place of the customised flag: octetBulletin is 32
    // for the 72 and 80-byte records and 36 for the 168-byte one. The name has 17 bytes here, from
    // 4 to 20.
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.GenreNotation = d[21];
    r.Niveau = RefClasses(NiveauxClasses, d + 24);
    r.ProfPrincipal = RefClasses(ProfesseursClasses, d + 28);
    r.BulletinPersonnalise = d[octetBulletin];
    LireDoubles(d + 40, r.DatesConseil, 3);
    r.Historique = d[64];
    r.ExamenScolaire = RefClasses(ExamensClasses, d + 68);
}
bool DecoderTable72(const uint8_t* d, void* m, const DescriptionTable&) {
    Classe& r = PreparerLectureClasses(m);
    LireTableCinq(d, r, 32);
    // Set explicitly because a modification starts from the stored record, which may hold a stream
    // that this layout cannot express.
    r.Filiere = 0;
    ClasseInitialiserDatesBulletins(r);
    return true;
}
bool DecoderTable80(const uint8_t* d, void* m, const DescriptionTable&) {
    Classe& r = PreparerLectureClasses(m);
    LireTableCinq(d, r, 32);
    // The 8 bytes added to the 72-byte layout begin with the stream's ident, at 72.
    r.Filiere = RefClasses(FilieresClasses, d + 72);
    ClasseInitialiserDatesBulletins(r);
    return true;
}
bool DecoderTable168(const uint8_t* d, void* m, const DescriptionTable&) {
    Classe& r = PreparerLectureClasses(m);
    LireTableCinq(d, r, 36);
    r.Filiere = RefClasses(FilieresClasses, d + 72);
    ClasseInitialiserDatesBulletins(r);
    return true;
}
void LireTable184(const uint8_t* d, Classe& r) {
    // No Extraite and Active bytes here, so the name starts at 4, two bytes earlier than in the
    // single-file record, and the fields up to the customised flag shift with it. From the council
    // dates at 56 onwards both forms use the same offsets.
    r.Ident = LireU32(d);
    r.Nom.Lire(d + 4);
    r.GenreNotation = d[35];
    r.Niveau = RefClasses(NiveauxClasses, d + 36);
    r.ProfPrincipal = RefClasses(ProfesseursClasses, d + 40);
    r.ProfPrincipal2 = RefClasses(ProfesseursClasses, d + 44);
    r.BulletinPersonnalise = d[48];
    LireDoubles(d + 56, r.DatesConseil, 3);
    r.Historique = d[80];
    r.ExamenScolaire = RefClasses(ExamensClasses, d + 84);
    r.Filiere = RefClasses(FilieresClasses, d + 88);
    LireDoubles(d + 96, r.DatesSaisieOrientations, 6);
    std::memcpy(r.PublierSaisieOrientations, d + 144, 3);
    LireDoubles(d + 152, r.DatesBulletins, 3);
    std::memcpy(r.PublierBulletins, d + 176, 3);
}
bool DecoderTable184Ancien(const uint8_t* d, void* m, const DescriptionTable&) {
    // The customised transcript stays at 0 and the transcript template keeps what the record held,
    // because this version of the layout has neither.
    LireTable184(d, PreparerLectureClasses(m));
    return true;
}
bool DecoderTable184(const uint8_t* d, void* m, const DescriptionTable&) {
    Classe& r = PreparerLectureClasses(m);
    if (OperationDecodee == kOperationCreation) r.ExportTerminale = 0;
    LireTable184(d, r);
    r.RelevePersonnalise = d[49];
    r.MaquetteReleve = RefClasses(MaquettesReleveClasses, d + 180);
    return true;
}

void CoderTableClasses(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const Classe*>(m);
    // Writes the offsets that DecoderTable184 reads; moving a field means changing both and adding
    // a layout to DescriptionClasses. Extraite, Active and ExportTerminale are left out because
    // they belong to each user, not to the shared file.
    EcrireU32(r.Ident, d);
    r.Nom.Ecrire(d + 4);
    d[35] = r.GenreNotation;
    EcrireU32(Id(NiveauxClasses, r.Niveau), d + 36);
    EcrireU32(Id(ProfesseursClasses, r.ProfPrincipal), d + 40);
    EcrireU32(Id(ProfesseursClasses, r.ProfPrincipal2), d + 44);
    d[48] = r.BulletinPersonnalise;
    d[49] = r.RelevePersonnalise;
    EcrireDoubles(r.DatesConseil, 3, d + 56);
    d[80] = r.Historique;
    EcrireU32(Id(ExamensClasses, r.ExamenScolaire), d + 84);
    EcrireU32(Id(FilieresClasses, r.Filiere), d + 88);
    EcrireDoubles(r.DatesSaisieOrientations, 6, d + 96);
    std::memcpy(d + 144, r.PublierSaisieOrientations, 3);
    EcrireDoubles(r.DatesBulletins, 3, d + 152);
    std::memcpy(d + 176, r.PublierBulletins, 3);
    EcrireU32(Id(MaquettesReleveClasses, r.MaquetteReleve), d + 180);
}

void InitialiserChampsClasses(void* m) {
    auto& r = *static_cast<Classe*>(m);
    r.Extraite = 1;
    r.Active = 1;
    // The notation kind is set before the report-card dates, which are derived from it.
    r.GenreNotation = AdministrationDonnees.GenreNotationParDefaut();
    ClasseInitialiserDatesBulletins(r);
}

void DefinirIndexClasses(TTableStockage* t) {
    // The keys are described by the addresses of fields inside the record buffer, so a search is
    // prepared by writing the wanted values into that same buffer.
    const auto& b = EnregistrementCourant<Classe>(t);
    // Creating and renaming count on this index to refuse a second class of the same name: after a
    // refusal they look up who holds the name.
    StockageDefinirIndex(t, kIndexNom_Classes, 1, true);
    StockageDefinirPartieCle(t, kIndexNom_Classes, 1, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    // Both flags are compared in reverse, so 1 comes before 0. The order is active and extracted,
    // active only, then inactive, each group sorted by name. CompterParPosition,
    // ClassesPositionnerSurNom and ClassesExtraire rest on this order.
    StockageDefinirIndex(t, kIndexActiveExtraite, 3, false);
    StockageDefinirPartieCle(t, kIndexActiveExtraite, 1, &b.Active, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexActiveExtraite, 2, &b.Extraite, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(t, kIndexActiveExtraite, 3, &b.Nom, sizeof b.Nom, ComparerChaineCourte);
    // A class has two head-teacher fields, so finding a teacher's classes takes one index for
    // each; ParcourirPrincipales goes through both.
    StockageDefinirIndex(t, kIndexProf1, 1, false);
    StockageDefinirPartieCle(t, kIndexProf1, 1, &b.ProfPrincipal, 4, ComparerCardinal);
    StockageDefinirIndex(t, kIndexProf2, 1, false);
    StockageDefinirPartieCle(t, kIndexProf2, 1, &b.ProfPrincipal2, 4, ComparerCardinal);
}

// A record read from the single-file base: inserted, or in a merge paired with the class of this
// base that has its ident or name (never created).
void InsererLuClasses(void* m, uint32_t identFichier) {
    // Copied first, because the searches below load other records into the shared buffer while the
    // record read is still needed.
    Classe r = *static_cast<Classe*>(m);
    const uint32_t maquette = MaquetteBulletinLue;
    // Reset at once, so the next record does not inherit this template when its own layout has
    // none.
    MaquetteBulletinLue = 0;
    if (ModeTransfert) {
        // The search takes its key from the buffer: first the ident, through index 1, then the
        // name.
        std::memcpy(&C_Classes(), &r, sizeof r);
        bool trouve = Unite_Classes->Chercher(1);
        if (!trouve) {
            // The buffer is filled again because the failed search on the ident may have left
            // something else in it.
            std::memcpy(&C_Classes(), &r, sizeof r);
            trouve = Unite_Classes->Chercher(kIndexNom_Classes);
        }
        if (!trouve) {
            // Correspondence with 0: the class of the file has no counterpart here, and the merge
            // creates none.
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableClasses, identFichier, 0);
            return;
        }
        FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableClasses, identFichier, C_Classes().Ident);
        // After the search the buffer shows this base's class, while r still holds the file's. The
        // class keeps its own notation kind and is only noted for ClassesTerminerChargement; a
        // class that is historical in the file is left alone.
        if (C_Classes().GenreNotation != r.GenreNotation && !r.Historique) {
            LongSetAjouter(NumeroClasses(), ClassesARealigner);
            RealignementClasses = true;
        }
        return;
    }
    // For a connected teacher the extraction stored in the file is ignored: the current classes
    // are extracted, the historical ones are not.
    if (ProfesseurConnecte != 0) r.Extraite = r.Historique ? 0 : 1;
    // Whatever the decoder read, Active is set from the historical flag, so a loaded base starts
    // with its current classes active.
    r.Active = r.Historique ? 0 : 1;
    std::memcpy(&C_Classes(), &r, sizeof r);
    StockageAjouterRecord(TableClasses());
    if (StockageStatut == 1 && EstVersionFichierAnterieure(5, 0, 0, 0)) {
        const uint32_t numero = NumeroDepuisIdentLu(MaquettesBulletinClasses, maquette);
        if (numero) MaquettesBulletinAConvertir.push_back(numero);
    }
    VerifierChargementBase(".CLA");
}

// The walks of the family's form over an index of the classes.
template <class Garder, class Retenir>
bool Parcourir_Classes(uint32_t index, bool depuisCle, bool sauterPremier, Garder garder, Retenir retenir, RappelClasse rappel,
               void* donnees) {
    // The callback answers True to end the walk, and that True becomes the result. Existence tests
    // use a callback that answers True at once, collecting and counting ones answer False to see
    // the rest.
    return ParcourirIndex(TableClasses(), index, depuisCle, sauterPremier, garder, retenir, [&] { return rappel(donnees); });
}
auto ToujoursClasses = [] { return true; };
// The default class (no name) is left out of the walks by what it is, not by its place in an index:
// an extraction that leaves it out puts a real class first.
auto HorsDefaut = [] { return C_Classes().Nom.Longueur != 0; };

// Puts the key (active, extracted, name) in the buffer.
void CleActiveExtraite(uint8_t active, uint8_t extraite, const std::string& nom) {
    // Overwrites the buffer, so the current class is lost from view until the table is moved
    // again. Callers save the position first, unless moving is their purpose.
    C_Classes().Active = active;
    C_Classes().Extraite = extraite;
    C_Classes().Nom.Affecter(nom);
}

uint32_t CompterParPosition(uint8_t active, uint8_t extraite) {
    // Counts from a position in the index instead of a walk. The key searched is the first of the
    // group that follows the wanted one, and what stands before it is counted.
    if (!TableClasses() || Unite_Classes->Compter() == 0) return 0;
    TPositionSauvee position(TableClasses());
    CleActiveExtraite(active, extraite, "");
    StockageChercherCle(TableClasses(), kIndexActiveExtraite);
    // No record at or after the key: the wanted group runs to the end of the index, and the count
    // is the whole table less the default class.
    if (StockageStatut <= 0) return Unite_Classes->Compter() - 1;
    const uint32_t p = StockagePositionCourante(TableClasses(), kIndexActiveExtraite);
    // Two are taken off, one for the record found and one for the default class. With the default
    // class and three extracted classes in front, the first class not extracted is at position 5,
    // and 5 - 2 = 3.
    return p >= 2 ? p - 2 : 0;
}

uint32_t NiveauDeLibelle(const char* libelle) { return NiveauParLibelle(libelle); }

// A field of another table's record number: the record must exist or be 0.
bool ModifierReferenceClasses(uint32_t commande, const TableVoisine& table, uint32_t valeur, size_t decalage) {
    // Tested before the change begins: 0 is accepted and means no reference, another number must
    // be an existing record. The field at that offset must be 4 bytes wide.
    if (valeur != 0 && !table.Existe(valeur)) return false;
    return Unite_Classes->ModifierChamp(commande, static_cast<uint32_t>(decalage), &valeur, sizeof valeur);
}

// The historical class whose name the image takes gives its history to the current class and is
// deleted; then the image is written again. False when no historical class holds the name.
bool RemplacerHomonymeHistorique(const Classe& image, uint32_t numero) {
    // Puts the wanted name in the buffer as the search key; if the search succeeds, the buffer
    // then shows the class that holds the name.
    std::memcpy(&C_Classes(), &image, sizeof image);
    if (!Unite_Classes->Chercher(kIndexNom_Classes) || !C_Classes().Historique) {
        // The name is free or belongs to a class still in use: go back to the class being changed
        // and let the refusal stand.
        StockageAllerAuRecord(TableClasses(), numero);
        return false;
    }
    const uint32_t historique = NumeroClasses();
    {
        // The transfer may move the table. The saved position brings it back to the historical
        // class, which must be current because SupprimerClasse deletes the current one.
        TPositionSauvee position(TableClasses());
        ResultatsDonnees.TransfererHistoriqueClasse(historique, numero);
    }
    SupprimerClasse();
    if (!AllerAClasses(numero)) return false;
    // Written without the right to replace, so this second attempt cannot lead back here.
    return ModifierClasse(image, false);
}

// Writes an image over the current class, keeping its file key and Ident.
bool EcrireImage(const Classe& image, bool remplacer) {
    // The image covers the whole record, so number, file key and ident are noted first and the
    // last two put back. An image taken from another class can therefore not change which class
    // this is.
    const uint32_t numero = NumeroClasses();
    const int32_t cle = C_Classes().CleFichier;
    const uint32_t ident = C_Classes().Ident;
    std::memcpy(&C_Classes(), &image, sizeof image);
    C_Classes().CleFichier = cle;
    C_Classes().Ident = ident;
    // Copied before the write, because a refused write reloads the buffer with the old record and
    // the wanted values would be gone.
    Classe ecrite = C_Classes();
    if (MettreAJourJournalise()) return true;
    return remplacer && RemplacerHomonymeHistorique(ecrite, numero);
}

// What follows the creation of a class, or the revival of a historical one.
void ApresCreation(bool nouvelle) {
    const uint32_t numero = NumeroClasses();
    // Levels 0 and 1 both count as no level chosen, so one is derived from the name. This precedes
    // the announcement, so subscribers find the class with its level.
    if (C_Classes().Niveau == 0 || C_Classes().Niveau == 1) {
        ClasseAffecterNiveauParNom();
        AllerAClasses(numero);
    }
    Unite_Classes->AnnoncerCreation(numero);
    // A revived historical class keeps the transcript template it had; only a new one takes the
    // standard.
    if (nouvelle) {
        ClasseAffecterMaquetteReleveStandard();
        AllerAClasses(numero);
    }
}

// The default dates of the guidance publication of a class record.
double ConseilPlusUn(const Classe& r, uint32_t periode, double siAucune) {
    // The period must be 1 to 6, since its rank less one is the array index: period 3 has rank 1
    // and reads element 0, period 2 has rank 3 and reads element 2.
    const double c = r.DatesConseil[CalculerRangPeriodeStandard(periode) - 1];
    if (c == 0) return siAucune;
    const double f = F_Classes(), dernier = f + 364;
    double d = c + 1;
    // A day after the council that falls outside the school year is replaced by the year's last
    // day. The loop that follows moves on to a working day but stops at that last day, so it ends
    // even if no working day is left.
    if (d < f || d > dernier) return dernier;
    while (d < dernier && !EstJourOuvre(CalculerIndiceJourDate(d))) d += 1;
    return d;
}

double DateOrientationParDefaut(const Classe& r, int index) {
    // The kinds are 1 for trimesters, 2 for semesters and 3 for continuous. For the first two,
    // dates 5 and 6 follow the council of a period and fall back on a period bound when there is
    // none. For continuous classes 0 marks a date that is not used.
    const double f = F_Classes();
    switch (r.GenreNotation) {
    case 1:
        switch (index) {
        case 1: return B_Classes(0);
        case 2: case 3: return B_Classes(1);
        case 4: return B_Classes(2);
        // Example: with a council on a Friday for period 2, and Saturday and Sunday not worked,
        // the default is the following Monday. Without a council it is the second bound.
        case 5: return ConseilPlusUn(r, 2, B_Classes(1));
        case 6: return ConseilPlusUn(r, 3, B_Classes(2));
        default: return f;
        }
    case 2:
        switch (index) {
        case 1: return f;
        case 2: case 3: return B_Classes(3);
        case 4: return B_Classes(4);
        case 5: return ConseilPlusUn(r, 4, B_Classes(3) - 1);
        case 6: return ConseilPlusUn(r, 5, B_Classes(4));
        default: return f;
        }
    case 3:
        switch (index) {
        case 1: case 2: case 5: return 0;
        case 3: return f;
        case 4: case 6: return f + 364;
        default: return f;
        }
    default: return f;
    }
}

void CalculerDates(Classe& r, uint8_t indexes, double valeur, bool orientations) {
    // Bit i of the mask stands for date i counted from 1, so bit 0 is not used: a mask of 10 (bits
    // 1 and 3) changes dates 1 and 3 and leaves the others.
    const int n = orientations ? 6 : 3;
    double* dates = orientations ? r.DatesSaisieOrientations : r.DatesBulletins;
    for (int i = 1; i <= n; ++i) {
        if (!(indexes & (1u << i))) continue;
        // The default depends on the notation kind in the record passed, so a new kind must be in
        // it before the dates are calculated.
        const double defaut = orientations ? DateOrientationParDefaut(r, i) : ClasseDateBulletinParDefaut(r.GenreNotation, i);
        // Two values are commands rather than dates: 1 puts the default, 2 puts it only where the
        // date is still 0. Another value is stored as it is, so 0 clears the date.
        if (valeur == 1) dates[i - 1] = defaut;
        else if (valeur == 2) {
            if (dates[i - 1] == 0) dates[i - 1] = defaut;
        } else {
            dates[i - 1] = valeur;
        }
    }
}

void CalculerInterrupteurs(uint8_t* interrupteurs, uint8_t indexes, bool valeur) {
    // Uses the same mask as the dates, bits 1 to 3, so one mask can select a date and its switch.
    for (int i = 1; i <= 3; ++i)
        if (indexes & (1u << i)) interrupteurs[i - 1] = valeur ? 1 : 0;
}

// The single-class and several-class forms of the publication changes.
template <class Calculer>
bool ChangerClasseCourante(uint32_t commande, const Calculer& calculer) {
    // The calculation edits the buffer of the current class directly; if the write is refused,
    // MettreAJourJournalise loads the stored record back.
    TCommandeEnCours cmd(commande);
    TCrochetTable crochet;
    calculer(C_Classes());
    return MettreAJourJournalise();
}
template <class Calculer>
bool ChangerClasseParHandle(uint32_t classe, uint32_t commande, const Calculer& calculer) {
    if (!TableClasses()) return false;
    // Restored on each way out, so changing a class by number does not move the caller's current
    // class.
    TPositionSauvee position(TableClasses());
    if (!AllerAClasses(classe)) return false;
    return ChangerClasseCourante(commande, calculer);
}
template <class Calculer>
bool ChangerClassesDuTableauPublication(const LongSet& ensemble, uint32_t commande, const Calculer& calculer) {
    if (ensemble.Nombre == 0) return true;
    TCommandeEnCours cmd(commande);
    TPositionSauvee position(TableClasses());
    TCrochetTable crochet;
    bool resultat = false;
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) {
        if (!AllerAClasses(ensemble[i])) continue;
        // Works on a copy because ModifierClasse writes the image over the buffer, then restores
        // the file key and the ident itself.
        Classe image = C_Classes();
        calculer(image);
        resultat = ModifierClasse(image, false);
    }
    return resultat;
}

bool EstNiveauNomme(uint32_t classe, const char* libelle) {
    const uint32_t niveau = NiveauDeLibelle(libelle);
    // An unknown label gives level 0. Without this test it would match the classes that have no
    // level.
    if (niveau == 0 || !TableClasses()) return false;
    TPositionSauvee position(TableClasses());
    return AllerAClasses(classe) && C_Classes().Niveau == niveau;
}

} // namespace

// ---------------------------------------------------------------- the table

DescriptionTable DescriptionClasses() {
    DescriptionTable d;
    DecrireEnregistrement<Classe>(d);
    d.Tag = ".CLA";
    d.NumeroTable = kNumeroTableClasses;
    d.EmplacementCompteur = 10;
    d.OctetCommande = 0x13;
    // The size of the last layout listed below and of what CoderTableClasses writes: its last
    // field is the 4-byte template at 180, which ends at 184.
    d.TailleDisque = 184;
    // Each entry gives the version from which a layout holds, its record size and its decoder. Two
    // entries of 184 bytes differ only in their decoder, so the version is needed to choose and
    // the size is not enough.
    d.Dispositions = {{{0, 0, 0, 0}, 72, DecoderTable72},
                      {{5, 0, 1, 0}, 80, DecoderTable80},
                      {{6, 0, 0, 0}, 168, DecoderTable168},
                      {{7, 0, 0, 0}, 184, DecoderTable184Ancien},
                      {{9, 0, 0, 0}, 184, DecoderTable184}};
    d.Coder = CoderTableClasses;
    // The single-file base has its own list, older and more varied, with flags that the per-table
    // files leave out. A layout added to one list does not serve the other.
    d.DispositionsBase = {{{0, 0, 0, 0}, 40, DecoderBase40Classes},        {{1, 0, 4, 0}, 64, DecoderBase64AncienClasses},
                          {{1, 0, 5, 0}, 64, DecoderBase64Classes},        {{4, 0, 0, 0}, 72, DecoderBase72Ancien},
                          {{5, 0, 0, 0}, 72, DecoderBase72},        {{5, 0, 1, 0}, 80, DecoderBase80Classes},
                          {{6, 0, 0, 0}, 168, DecoderBase168},      {{7, 0, 0, 0}, 184, DecoderBase184Ancien},
                          {{9, 0, 0, 0}, 184, DecoderBase184}};
    d.CoderBase = CoderBaseClasses;
    d.TailleBase = 184;
    d.InsererLu = InsererLuClasses;
    d.InitialiserChamps = InitialiserChampsClasses;
    d.NombreIndex = 6;
    d.DefinirIndex = DefinirIndexClasses;
    d.IndexNom = kIndexNom_Classes;
    // This index is not defined in DefinirIndexClasses; the description only says which number it
    // has.
    d.IndexCleFichier = kIndexCleClasses;
    d.CreerParDefaut = ClassesCreerParDefaut;
    return d;
}

TableVoisine TableVoisineClasses() {
    // What other tables need to refer to a class by number or by ident, without knowing the
    // record.
    TableVoisine t;
    t.Tag = ".CLA";
    // The position is saved because the search by ident moves the table: resolving a reference
    // must not change the class someone else is working on.
    t.NumeroParIdent = [](uint32_t ident) {
        if (!TableClasses()) return 0u;
        TPositionSauvee position(TableClasses());
        return ClasseHandleDIdent(ident);
    };
    t.IdentDe = ClasseIdentDHandle;
    t.NumeroCourant = [] { return TableClasses() ? NumeroClasses() : 0; };
    t.SauverPosition = ClassesSauverPosition;
    t.RestaurerPosition = ClassesRestaurerPosition;
    t.AllerA = AllerAClasses;
    return t;
}
TVL_DEFINIR_UNITE(Classe, Classes, ClasseCourante, *Unite_Classes)

void ClassesEnregistrementBaseVersMemoire(const uint8_t* disque, Classe& r) {
    // Expects the 184-byte record of the current version; there is no choice of layout here.
    DecoderBase184(disque, &r, Unite_Classes->Description());
    r.CleFichier = 0;
}

void ClassesMemoireVersEnregistrementBase(const Classe& r, uint8_t* d) {
    // Writes the offsets that LireBase184 reads when it is asked for the transcript fields.
    // CoderBaseClasses relies on Extraite being at byte 4 to replace it in a merge export.
    EcrireU32(r.Ident, d);
    d[4] = r.Extraite;
    d[5] = r.Active;
    r.Nom.Ecrire(d + 6);
    d[37] = r.GenreNotation;
    EcrireU32(Id(NiveauxClasses, r.Niveau), d + 40);
    EcrireU32(Id(ProfesseursClasses, r.ProfPrincipal), d + 44);
    EcrireU32(Id(ProfesseursClasses, r.ProfPrincipal2), d + 48);
    d[52] = r.BulletinPersonnalise;
    d[53] = r.RelevePersonnalise;
    EcrireDoubles(r.DatesConseil, 3, d + 56);
    d[80] = r.Historique;
    EcrireU32(Id(ExamensClasses, r.ExamenScolaire), d + 84);
    EcrireU32(Id(FilieresClasses, r.Filiere), d + 88);
    EcrireDoubles(r.DatesSaisieOrientations, 6, d + 96);
    std::memcpy(d + 144, r.PublierSaisieOrientations, 3);
    EcrireDoubles(r.DatesBulletins, 3, d + 152);
    std::memcpy(d + 176, r.PublierBulletins, 3);
    EcrireU32(Id(MaquettesReleveClasses, r.MaquetteReleve), d + 180);
}

double ClasseDateBulletinParDefaut(uint8_t genre, int colonne) {
    // Columns go from 1 to 3. Trimesters use bounds 0, 1 and 2; semesters leave column 1 at 0 and
    // use bounds 3 and 4 for columns 2 and 3; a continuous class has only column 3, the year's
    // last day.
    const double f = F_Classes();
    if (colonne < 1 || colonne > 3) return f;
    switch (genre) {
    case 1: return B_Classes(colonne - 1);
    case 2: return colonne == 1 ? 0 : B_Classes(colonne + 1);
    case 3: return colonne == 3 ? f + 364 : 0;
    default: return f;
    }
}

void ClasseInitialiserDatesBulletins(Classe& r) {
    // A column is published exactly when its default date is not 0. With the semester bounds set,
    // the switches become 0, 1, 1.
    for (int i = 0; i < 3; ++i) {
        r.DatesBulletins[i] = ClasseDateBulletinParDefaut(r.GenreNotation, i + 1);
        r.PublierBulletins[i] = r.DatesBulletins[i] != 0 ? 1 : 0;
    }
}

// The default class is known by its empty name. Archiving and deletion ask this first and leave it
// alone.
bool ClasseEstParDefaut() { return C_Classes().Nom.Longueur == 0; }

void ClassesCreerParDefaut() {
    TCommandeEnCours cmd(CM_CREER_CLASSES_PAR_DEFAUT);
    // Read by CreerClasse once its own work is done, so it must stay set until that call returns.
    CreationParDefaut = true;
    {
        TCrochetTable crochet;
        CreerClasse("");
    }
    CreationParDefaut = false;
}

void ClassesPreparerChargement() {
    // Run before a load, so that templates and realignments left from an earlier one are not
    // applied to this base.
    RealignementClasses = false;
    if (ModeTransfert) LongSetVider(ClassesARealigner);
    MaquettesBulletinAConvertir.clear();
}

void ClassesTerminerChargement() {
    if (ModeTransfert) {
        LongSet classes{};
        // A copy is walked, so that what the changes set off cannot alter the list in the middle
        // of the loop.
        LongSetCopier(ClassesARealigner, classes);
        // Each class is given the notation kind it already has. The value does not change, but
        // ModifierGenreNotationClasse recalculates the report-card dates and announces the kind,
        // so the data just merged can follow it.
        for (uint32_t i = 1; i <= classes.Nombre; ++i)
            if (AllerAClasses(classes[i])) ModifierGenreNotationClasse(C_Classes().GenreNotation);
        LongSetLiberer(classes);
        LongSetVider(ClassesARealigner);
        RealignementClasses = false;
        return;
    }
    // Numbers are gathered first, because the steps below move the table and change records.
    std::vector<uint32_t> toutes;
    ParcourirNumeros(TableClasses(), [&] {
        toutes.push_back(NumeroClasses());
        return false;
    });
    if (EstVersionFichierAnterieure(3, 0, 0, 0))
        for (uint32_t classe : toutes) Unite_Classes->AnnoncerCreation(classe);
    if (EstVersionFichierAnterieure(4, 0, 0, 0)) {
        // Levels repaired by the first character of the name; a class without a name keeps its level.
        for (uint32_t classe : toutes) {
            if (!AllerAClasses(classe) || C_Classes().Nom.Longueur == 0) continue;
            const char c = C_Classes().Nom.Caracteres[0];
            // Names that do not begin with a figure from 1 to 6 or a capital T say nothing about
            // the level and are skipped.
            if (!std::strchr("123456T", c)) continue;
            const uint32_t ancien = C_Classes().Niveau;
            const std::string actuel = LibelleNiveau(ancien);
            // The present level's label already starts with the same character as the name, so
            // there is nothing to repair.
            if (!actuel.empty() && actuel[0] == c) continue;
            std::string standard;
            LibelleNiveauStandard(c, standard);
            // Only an existing level is used. Unlike ClasseAffecterNiveauParNom, this repair
            // creates none, and the class keeps its level when the standard one is not there.
            const uint32_t trouve = standard.empty() ? 0 : NiveauDeLibelle(standard.c_str());
            if (trouve == 0) continue;
            OrientationDonnees.MettreAJourOrientationsNiveau(ancien, trouve);
            for (uint32_t autre : toutes)
                if (AllerAClasses(autre) && C_Classes().Niveau == ancien) ModifierNiveauClasse(trouve);
        }
    }
    // Comes after the level repair because the second flag depends on the level of the teacher's
    // classes.
    if (ProfesseurConnecte != 0) ActualiserProfesseurConnectePrincipal();
}

void ActualiserProfesseurConnectePrincipal() {
    // Without a connected teacher both flags become False. The first counts the classes, the
    // second stops at the first class found at the brevet level.
    ProfesseurConnecteEstProfPrincipal = ProfesseurConnecte != 0 && ProfesseurCompterClassesPrincipales(ProfesseurConnecte) > 0;
    ProfesseurConnecteEstProfPrincipalTroisieme =
        ProfesseurConnecte != 0 &&
        ProfesseurParcourirClassesPrincipalesBrevet(ProfesseurConnecte, [](void*) { return true; }, nullptr);
}

void ClassesCorrigerApresChargement() {
    std::vector<uint32_t> parNom;
    Unite_Classes->Parcourir(kIndexNom_Classes, [&] {
        parNom.push_back(NumeroClasses());
        return false;
    });
    // True only for a teacher that can be reached and is empty. Number 0, or a teacher table that
    // is not open, answers False, so a reference is not removed for lack of information. The
    // teacher table has its own position, saved separately.
    const auto vide = [](uint32_t p) {
        TTableStockage* t = UniteProfesseurs().Table();
        if (p == 0 || !t) return false;
        TPositionSauvee position(t);
        return StockageAllerAuRecord(t, p) && ProfesseurEstVide();
    };
    for (uint32_t classe : parNom) {
        if (!AllerAClasses(classe)) continue;
        // Read once for both tests below, before the first change writes the record.
        const bool historique = C_Classes().Historique != 0;
        if (C_Classes().ProfPrincipal && (historique || vide(C_Classes().ProfPrincipal))) ModifierProfPrincipalClasse(0);
        if (C_Classes().ProfPrincipal2 && (historique || vide(C_Classes().ProfPrincipal2))) ModifierProfPrincipal2Classe(0);
    }
    if (EstVersionFichierAnterieure(9, 0, 0, 0)) ClassesAffecterMaquetteReleveStandard(true);
    else if (EstVersionFichierAnterieure(9, 0, 0, 9) || ConversionEnCours) ClassesAffecterMaquetteReleveStandard(false);
    // Clears the flag on the class and, through ModifierExportTerminaleClasse, on its pupils of
    // the year.
    if (EstVersionFichierAnterieure(9, 0, 0, 16))
        for (uint32_t classe : parNom)
            if (AllerAClasses(classe)) ModifierExportTerminaleClasse(false);
}

void ClassesAffecterMaquetteReleveStandard(bool force) {
    const uint32_t standard = NotesDonnees.MaquetteReleveStandard();
    // Without a standard template nothing is written, so existing choices are not replaced by 0.
    if (standard == 0 || !TableClasses()) return;
    std::vector<uint32_t> classes;
    // Collected before the changes, which write to the table being walked.
    Unite_Classes->Parcourir(kIndexNom_Classes, [&] {
        if (force || C_Classes().MaquetteReleve == 0) classes.push_back(NumeroClasses());
        return false;
    });
    TPositionSauvee position(TableClasses());
    for (uint32_t classe : classes)
        if (AllerAClasses(classe)) ModifierMaquetteReleveClasse(standard);
}

bool ClasseAffecterMaquetteReleveStandard() {
    const uint32_t standard = NotesDonnees.MaquetteReleveStandard();
    return standard != 0 && ModifierMaquetteReleveClasse(standard);
}

int CalculerRangPeriodeStandard(uint32_t periode) {
    // Periods 1 to 3 are the trimesters, 4 and 5 the semesters, 6 the continuous year. 1 and 4
    // give rank 2, 2 and 5 give rank 3, 3 and 6 give rank 1; 0 means not a standard period. The
    // rank less one indexes the council dates.
    if (periode >= 1 && periode <= 5) return static_cast<int>(periode % 3 + 1);
    return periode == 6 ? 1 : 0;
}

uint32_t PeriodeDuRangStandard(int rang, uint8_t genre) {
    // The way back from a rank, which needs the notation kind because several periods share a
    // rank: rank 2 is period 1 for trimesters and period 4 for semesters. Semesters have no rank
    // 1, which gives 0.
    if (genre == 1 && rang >= 1 && rang <= 3) return rang == 1 ? 3 : static_cast<uint32_t>(rang - 1);
    if (genre == 2 && (rang == 2 || rang == 3)) return static_cast<uint32_t>(rang + 2);
    if (genre == 3 && rang == 1) return 6;
    return 0;
}

// ---------------------------------------------------------------- creation and field changes

bool CreerClasse(const std::string& nom) {
    if (ReseauRefuserChangement()) return false;
    bool ok = false;
    TCommandeEnCours cmd(CM_CREER_CLASSE);
    {
        TCrochetTable crochet;
        Classe r;
        ClassesInitialiserEnregistrement(r);
        // The ident is taken from the counter before the addition and given back below if the
        // table refuses the record, so a refused creation uses up no ident.
        r.Ident = ++Unite_Classes->Compteur();
        r.Nom.Affecter(nom);
        std::memcpy(&C_Classes(), &r, sizeof r);
        StockageAjouterRecord(TableClasses());
        // An addition succeeds with status 1, unlike a modification, which succeeds with 0.
        if (StockageStatut == 1) {
            ok = true;
            ReseauTables.Signaler(kOperationCreation, Unite_Classes->IndexRegistre(), 0);
            ApresCreation(true);
            FichierBaseDonnees.MarquerBaseModifiee();
        } else {
            --Unite_Classes->Compteur();
            // The addition was refused, so the record is put back in the buffer to serve as the
            // key for the search by name.
            std::memcpy(&C_Classes(), &r, sizeof r);
            // A historical class that holds the name is brought back instead, with its own ident
            // and contents. If the holder is still in use, the creation fails.
            if (Unite_Classes->Chercher(kIndexNom_Classes) && C_Classes().Historique) {
                ModifierHistoriqueClasse(false);
                ApresCreation(false);
                ok = true;
            }
        }
    }
    // The new class must remain current for the caller, so the position is saved around the reset
    // of the criteria.
    if (!CreationParDefaut) {
        TPositionSauvee position(TableClasses());
        DialoguesDonnees.ReinitialiserCriteresExtraction();
    }
    return ok;
}

void ClasseAffecterNiveauParNom() {
    // A class without a name has no character to judge by and keeps its level.
    if (C_Classes().Nom.Longueur == 0) return;
    char c = C_Classes().Nom.Caracteres[0];
    // Only unaccented letters are raised, so a name beginning with t is treated like one beginning
    // with T.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    std::string libelle;
    LibelleNiveauStandard(c, libelle);
    // When no standard label goes with the character, the character itself becomes the label: if M
    // had none, a class called "musique" would look for a level "M".
    if (libelle.empty()) libelle = std::string(1, c);
    const uint32_t classe = NumeroClasses();
    uint32_t niveau;
    {
        // Searching for the level may walk classes or create a record; the saved position keeps
        // the class to be changed current.
        TPositionSauvee position(TableClasses());
        niveau = NiveauDeLibelle(libelle.c_str());
        // The level is created when its label does not exist yet, so creating a class can also add
        // a level.
        if (niveau == 0) niveau = CreerNiveauModifiable(libelle);
    }
    if (niveau != 0 && AllerAClasses(classe)) ModifierNiveauClasse(niveau);
}

bool ModifierClasse(const Classe& image, bool remplacerHistorique) {
    // The caller may pass the current buffer itself, which the write path overwrites; the copy
    // keeps the wanted values.
    const Classe copie = image;
    TCommandeEnCours cmd(CM_MODIFIER_CLASSE);
    TCrochetTable crochet;
    return EcrireImage(copie, remplacerHistorique);
}

bool ModifierNomClasse(const std::string& nom) {
    TCommandeEnCours cmd(CM_MODIFIER_NOM_CLASSE);
    TCrochetTable crochet;
    Classe image = C_Classes();
    image.Nom.Affecter(nom);
    // Passing True lets a historical class of the same name give way: its history goes to this
    // class and it is deleted.
    return EcrireImage(image, true);
}

bool ModifierNiveauClasse(uint32_t niveau) {
    if (ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_MODIFIER_NIVEAU_CLASSE);
    if (niveau != 0 && !NiveauxClasses.Existe(niveau)) return false;
    TCrochetTable crochet;
    const uint32_t ancien = C_Classes().Niveau;
    // An unchanged level answers False and writes nothing, so no announcement or signal goes out
    // for it.
    if (ancien == niveau) return false;
    C_Classes().Niveau = niveau;
    if (!MettreAJour()) return false;
    // Announced after the write, with the old and the new level, so subscribers see the stored
    // value and can still tell what it replaced.
    Unite_Classes->AnnoncerModification(NumeroClasses(), {ChampModifie::NiveauClasse, 0, ancien, niveau});
    JournaliserClasses();
    return true;
}

bool RappelModifierNiveauClasse(uint32_t& niveau) {
    // The result is ignored and False returned, so a walk that uses this callback goes on to the
    // next class.
    ModifierNiveauClasse(niveau);
    return false;
}

void ModifierNiveauClassesDuTableau(LongSet& ensemble, uint32_t niveau, double debut, double fin) {
    if (ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(CM_MODIFIER_NIVEAU_CLASSES_DU_TABLEAU);
    TPositionSauvee position(TableClasses());
    if (niveau != 0 && !NiveauxClasses.Existe(niveau)) return;
    TCrochetTable crochet;
    ChangerClassesDuTableau(ensemble, [&](uint32_t classe) {
        // The orientations are deleted only when both dates are given. A caller that wants to keep
        // them passes 0 and 0, which makes the product 0.
        if (debut * fin > 0)
            for (uint32_t eleve : Eleves_Classes(classe, debut, fin)) SupprimerOrientationsDeLEleve(eleve);
        // The pupils' work above may have moved the table, and the level change applies to the
        // current class.
        AllerAClasses(classe);
        ModifierNiveauClasse(niveau);
        // Keeps the class in the set even when its level was already the right one.
        return true;
    });
}

bool ConfirmerModifierNiveauClasses(uint32_t niveau, LongSet& ensemble) {
    TPositionSauvee position(TableClasses());
    bool avecNiveau = false;
    // The user is asked only if a class of the set already has a level, since replacing it deletes
    // the pupils' orientations. The search stops at the first one found.
    for (uint32_t i = 1; i <= ensemble.Nombre && !avecNiveau; ++i) avecNiveau = AllerAClasses(ensemble[i]) && C_Classes().Niveau != 0;
    if (!avecNiveau) {
        // No level to lose: applied without a question, with dates 0 and 0 so that no orientation
        // is deleted.
        ModifierNiveauClassesDuTableau(ensemble, niveau, 0, 0);
        return true;
    }
    std::string question;
    if (ensemble.Nombre == 1) {
        std::string nom;
        LireNomClasse(ensemble[1], nom);
        question = T_Classes("TvlClasseOrientationsNiveauDebut") + " " + nom + T_Classes("TvlClasseOrientationsNiveauFin");
    } else {
        question = T_Classes("TvlClassesOrientationsNiveau");
    }
    // Cancelling, like another answer, leaves the classes as they are and answers False.
    if (AfficherClasses(question, kMessageConfirmation, kBoutonOui | kBoutonAnnuler) != kOuiClasses) return false;
    double debut = 0, fin = 0;
    OrientationDonnees.DatesOrientation(debut, fin);
    ModifierNiveauClassesDuTableau(ensemble, niveau, debut, fin);
    return true;
}

bool ModifierProfPrincipalClasse(uint32_t professeur) {
    return ModifierReferenceClasses(CM_MODIFIER_PROF_PRINCIPAL_CLASSE, ProfesseursClasses, professeur, offsetof(Classe, ProfPrincipal));
}

bool ModifierProfPrincipal2Classe(uint32_t professeur) {
    return ModifierReferenceClasses(CM_MODIFIER_PROF_PRINCIPAL2_CLASSE, ProfesseursClasses, professeur, offsetof(Classe, ProfPrincipal2));
}

void ModifierProfsPrincipauxClasse(uint32_t p1, uint32_t p2) {
    // A second head teacher without a first is moved to the first place: (0, 7) is stored as (7,
    // 0).
    if (p1 == 0 && p2 != 0) std::swap(p1, p2);
    // Each field is written only if it differs, so passing the present pair opens no command.
    if (p1 != C_Classes().ProfPrincipal) ModifierProfPrincipalClasse(p1);
    if (p2 != C_Classes().ProfPrincipal2) ModifierProfPrincipal2Classe(p2);
}

bool ModifierGenreNotationClasse(uint8_t genre) {
    if (ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_MODIFIER_GENRE_NOTATION_CLASSE);
    TCrochetTable crochet;
    // The old kind is needed twice below, to recognise dates still at their default and to tell
    // subscribers what changed. An unchanged kind is not refused, which the end of a merge relies
    // on.
    const uint8_t ancien = C_Classes().GenreNotation;
    C_Classes().GenreNotation = genre;
    if (!MettreAJour()) return false;
    const uint32_t classe = NumeroClasses();
    // After the kind is stored and before it is announced, so subscribers find report-card dates
    // that match the new kind.
    ClasseRecalculerDatesBulletins(classe, ancien, genre);
    Unite_Classes->AnnoncerModification(classe, {ChampModifie::GenreClasse, 0, uint32_t{ancien}, uint32_t{genre}});
    JournaliserClasses();
    return true;
}

bool ModifierGenreNotationClasseParHandle(uint32_t classe, uint8_t genre) {
    if (!TableClasses()) return false;
    TPositionSauvee position(TableClasses());
    return AllerAClasses(classe) && ModifierGenreNotationClasse(genre);
}

void ModifierGenreNotationClassesDuTableau(LongSet& ensemble, uint8_t genre) {
    if (ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(CM_MODIFIER_GENRE_NOTATION_CLASSES_DU_TABLEAU);
    TPositionSauvee position(TableClasses());
    TCrochetTable crochet;
    // A class for which the change is refused answers False and does not go back into the set.
    ChangerClassesDuTableau(ensemble, [&](uint32_t) { return ModifierGenreNotationClasse(genre); });
}

bool ModifierDateConseilClasse(int rang, bool mettreAJourLien, double date) {
    // The rank is 1 to 3, as CalculerRangPeriodeStandard gives it; 0, its answer for no standard
    // period, is refused here.
    if (rang < 1 || rang > 3) return false;
    TCommandeEnCours cmd(CM_MODIFIER_DATES_CONSEIL_CLASSE);
    TCrochetTable crochet;
    const double ancienne = C_Classes().DatesConseil[rang - 1];
    C_Classes().DatesConseil[rang - 1] = date;
    if (mettreAJourLien) {
        // The announcement goes out before the write, and its subscribers may load other values
        // into the buffer. The image puts the unsaved date back before the record is stored.
        const Classe image = C_Classes();
        Unite_Classes->AnnoncerModification(NumeroClasses(), {ChampModifie::DateConseilClasse, rang, ancienne, date});
        C_Classes() = image;
    }
    return MettreAJourJournalise();
}

bool ModifierHistoriqueClasse(bool historique) {
    TCommandeEnCours cmd(CM_MODIFIER_HISTORIQUE_CLASSE);
    TCrochetTable crochet;
    C_Classes().Historique = historique ? 1 : 0;
    // Extraction follows the historical flag both ways: a class made historical leaves the
    // extraction, a revived one enters it.
    C_Classes().Extraite = historique ? 0 : 1;
    return MettreAJourJournalise();
}

bool ClasseRendreHistorique() { return ModifierHistoriqueClasse(true); }

bool ModifierExamenScolaireClasse(uint32_t examen) {
    return ModifierReferenceClasses(CM_MODIFIER_EXAMEN_SCOLAIRE_CLASSE, ExamensClasses, examen, offsetof(Classe, ExamenScolaire));
}

void ModifierExamenScolaireClassesDuTableau(LongSet& ensemble, uint32_t examen) {
    if (ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(CM_MODIFIER_EXAMEN_SCOLAIRE_CLASSES_DU_TABLEAU);
    // Checked before the classes are touched, so an unknown exam changes neither them nor their
    // pupils.
    if (examen != 0 && !ExamensClasses.Existe(examen)) return;
    TPositionSauvee position(TableClasses());
    TCrochetTable crochet;
    ChangerClassesDuTableau(ensemble, [&](uint32_t classe) {
        ModifierExamenScolaireClasse(examen);
        // Its pupils of the year take it (their class keeps the exam it now has).
        LongSet eleves{};
        // The set is initialised and released for each class, since each has its own pupils.
        LongSetInitialiser(eleves);
        for (uint32_t eleve : Eleves_Classes(classe, F_Classes(), F_Classes() + 364)) LongSetAjouter(eleve, eleves);
        EleveActualiserExamenSelonClasse(eleves, examen);
        LongSetLiberer(eleves);
        return true;
    });
}

bool ModifierFiliereClasse(uint32_t filiere) {
    // An unchanged stream stops here, before a command is opened or something signalled.
    if (filiere == C_Classes().Filiere) return false;
    return ModifierReferenceClasses(CM_MODIFIER_FILIERE_CLASSE, FilieresClasses, filiere, offsetof(Classe, Filiere));
}

void ModifierFiliereClassesDuTableau(LongSet& ensemble, uint32_t filiere) {
    if (ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(CM_MODIFIER_FILIERE_CLASSES_DU_TABLEAU);
    TPositionSauvee position(TableClasses());
    TCrochetTable crochet;
    ChangerClassesDuTableau(ensemble, [&](uint32_t) {
        ModifierFiliereClasse(filiere);
        return true;
    });
}

bool ModifierExtraiteClasse(bool extraite) {
    // Written with MettreAJour and not signalled: the extraction is local to each user and is not
    // in the shared file. The same holds for Active and ExportTerminale below.
    C_Classes().Extraite = extraite ? 1 : 0;
    return MettreAJour();
}

bool ModifierExtraiteClasseParHandle(uint32_t classe, bool extraite) {
    if (!TableClasses()) return false;
    TPositionSauvee position(TableClasses());
    return AllerAClasses(classe) && ModifierExtraiteClasse(extraite);
}

bool ModifierActiveClasse(bool active) {
    C_Classes().Active = active ? 1 : 0;
    return MettreAJour();
}

bool ModifierActiveClasseParHandle(uint32_t classe, bool active) {
    if (!TableClasses()) return false;
    TPositionSauvee position(TableClasses());
    return AllerAClasses(classe) && ModifierActiveClasse(active);
}

bool ModifierExportTerminaleClasse(bool exporter) {
    C_Classes().ExportTerminale = exporter ? 1 : 0;
    if (!MettreAJour()) return false;
    // Changing the pupils may move the class table, so the class just written is made current
    // again on the way out.
    TPositionSauvee position(TableClasses());
    for (uint32_t eleve : Eleves_Classes(NumeroClasses(), F_Classes(), F_Classes() + 364)) ModifierExportTerminaleDeLEleve(eleve, exporter);
    return true;
}

uint32_t ClassesCompterExportTerminale() {
    uint32_t n = 0;
    ParcourirNumeros(TableClasses(), [&] {
        n += C_Classes().ExportTerminale ? 1 : 0;
        return false;
    });
    return n;
}

// ---------------------------------------------------------------- queries and walks

uint32_t ClasseHandleDIdent(uint32_t ident) { return TableClasses() && Unite_Classes->TrouverParIdent(ident) ? NumeroClasses() : 0; }

uint32_t ClasseIdentDHandle(uint32_t classe) {
    if (!TableClasses()) return 0;
    // Saved so that reading an ident, as the encoders of other tables do through
    // TableVoisineClasses, does not move the current class.
    TPositionSauvee position(TableClasses());
    return AllerAClasses(classe) ? C_Classes().Ident : 0;
}

bool ClasseExiste(uint32_t classe) {
    if (!TableClasses()) return false;
    TPositionSauvee position(TableClasses());
    return AllerAClasses(classe);
}

bool ClassesPositionnerSurNom(const std::string& nom) {
    // Searches among the active extracted classes and leaves the table where it stops; no position
    // is restored, since moving is the purpose.
    CleActiveExtraite(1, 1, nom);
    StockageChercherCle(TableClasses(), kIndexActiveExtraite);
    // No class at or after the key: go to the last one. If the one found is past the extracted
    // group, step back to the group's last. With 3A and 3C extracted, "3B" stops on 3C, and so
    // does "4A".
    if (StockageStatut <= 0) {
        StockageAllerAuDernier(TableClasses(), kIndexActiveExtraite);
    } else if (!C_Classes().Extraite || !C_Classes().Active) {
        StockageAllerAuPrecedent(TableClasses(), kIndexActiveExtraite);
    }
    // False when the class reached is the first ident, which the class queries here leave out as
    // the default class.
    return C_Classes().Ident > 1;
}

bool ClasseEstHistorique() { return C_Classes().Historique != 0; }

uint8_t LireGenreNotationClasse(uint32_t classe) {
    // Answers 0 when the unit is not built, the table not open or the class not found. 0 is none
    // of the kinds, so ClasseEstAPeriodes then answers False.
    if (!Unite_Classes || !TableClasses()) return 0;
    TPositionSauvee position(TableClasses());
    return AllerAClasses(classe) ? C_Classes().GenreNotation : 0;
}

bool ClasseEstAPeriodes(uint32_t classe) {
    const uint8_t g = LireGenreNotationClasse(classe);
    return g == 1 || g == 2;
}

bool ClasseEstDeNiveauBrevet(uint32_t classe) { return EstNiveauNomme(classe, "3EME"); }
bool ClasseEstDeNiveauQuatrieme(uint32_t classe) { return EstNiveauNomme(classe, "4EME"); }

bool ClasseNomCommenceParNiveau() {
    // Looks at the first character as stored: figures 1 to 6 or a capital T. A lower-case t does
    // not count here, although ClasseAffecterNiveauParNom accepts it.
    return C_Classes().Nom.Longueur > 0 && std::strchr("123456T", C_Classes().Nom.Caracteres[0]) != nullptr;
}

bool ClassesExistentEnTroisieme() {
    const uint32_t niveau = NiveauDeLibelle("3EME");
    return niveau != 0 && NiveauCompterClasses(niveau) > 0;
}

bool ClassesParcourir(RappelClasse rappel, void* donnees) {
    // Goes by record number without a filter, so the callback also meets the default, inactive and
    // historical classes and must sort them out itself.
    return ParcourirNumeros(TableClasses(), [&] { return rappel(donnees); });
}

bool ClassesParcourirExtraites(RappelClasse rappel, void* donnees) {
    return Parcourir_Classes(kIndexActiveExtraite, false, false, [] { return C_Classes().Extraite && C_Classes().Active; }, HorsDefaut, rappel, donnees);
}

bool ClassesParcourirActives(RappelClasse rappel, void* donnees) {
    return Parcourir_Classes(kIndexActiveExtraite, false, false, [] { return C_Classes().Active != 0; }, HorsDefaut, rappel, donnees);
}

bool ClassesParcourirParNom(RappelClasse rappel, void* donnees) {
    // The filter drops inactive and historical classes but not those outside the extraction.
    return Parcourir_Classes(kIndexNom_Classes, false, false, ToujoursClasses, [] { return HorsDefaut() && C_Classes().Active && !C_Classes().Historique; }, rappel, donnees);
}

bool NiveauParcourirClasses(uint32_t niveau, RappelClasse rappel, void* donnees) {
    // Historical and inactive classes are included, which RetirerNiveauDesClasses needs: a level
    // about to be deleted must not remain on one of them.
    return Parcourir_Classes(kIndexNom_Classes, false, false, ToujoursClasses, [niveau] { return HorsDefaut() && C_Classes().Niveau == niveau; }, rappel, donnees);
}

bool FiliereParcourirClasses(uint32_t filiere, RappelClasse rappel, void* donnees) {
    return Parcourir_Classes(kIndexNom_Classes, false, false, ToujoursClasses, [filiere] { return HorsDefaut() && C_Classes().Filiere == filiere; }, rappel, donnees);
}

bool ClassesParcourirNiveauBrevet(RappelClasse rappel, void* donnees) {
    const uint32_t niveau = NiveauDeLibelle("3EME");
    // Without a level of that label there is no class to show, and going on would match the
    // classes that have no level.
    if (niveau == 0) return false;
    return Parcourir_Classes(kIndexNom_Classes, false, false, ToujoursClasses,
                     [niveau] { return HorsDefaut() && C_Classes().Extraite && C_Classes().Active && !C_Classes().Historique && C_Classes().Niveau == niveau; }, rappel,
                     donnees);
}

namespace {
bool ParcourirPrincipales(uint32_t professeur, bool brevet, RappelClasse rappel, void* donnees) {
    if (!TableClasses()) return false;
    const uint32_t niveau = brevet ? NiveauDeLibelle("3EME") : 0;
    for (uint32_t index : {kIndexProf1, kIndexProf2}) {
        TPositionSauvee position(TableClasses());
        // The walk starts from the key in the buffer. Both fields are filled so that the same
        // preparation serves either index.
        C_Classes().ProfPrincipal = professeur;
        C_Classes().ProfPrincipal2 = professeur;
        const auto garder = [&] {
            const uint32_t p = index == kIndexProf1 ? C_Classes().ProfPrincipal : C_Classes().ProfPrincipal2;
            return p == professeur && (!brevet || (niveau != 0 && C_Classes().Niveau == niveau));
        };
        // Once the callback stops the walk, the second index is not read.
        if (Parcourir_Classes(index, true, false, garder, ToujoursClasses, rappel, donnees)) return true;
    }
    return false;
}
} // namespace

bool ProfesseurParcourirClassesPrincipales(uint32_t professeur, RappelClasse rappel, void* donnees) {
    return ParcourirPrincipales(professeur, false, rappel, donnees);
}

bool ProfesseurParcourirClassesPrincipalesBrevet(uint32_t professeur, RappelClasse rappel, void* donnees) {
    return ParcourirPrincipales(professeur, true, rappel, donnees);
}

// Key (1, 0) is the first active class not extracted, so what stands before it is the extracted
// group.
uint32_t ClassesCompterExtraites() { return CompterParPosition(1, 0); }
// Key (0, 1) is the first possible inactive one, since extracted sorts before not extracted; what
// stands before it is active.
uint32_t ClassesCompterActivesParIndex() { return CompterParPosition(0, 1); }

namespace {
template <class Compte>
uint32_t CompterNumerosClasses(Compte compte) {
    uint32_t n = 0;
    ParcourirNumeros(TableClasses(), [&] {
        n += compte() ? 1 : 0;
        return false;
    });
    return n;
}
} // namespace

uint32_t ClassesCompterActives() {
    // Reads each record instead of using an index position, and also leaves out the historical
    // classes, so it can differ from ClassesCompterActivesParIndex.
    return CompterNumerosClasses([] { return C_Classes().Nom.Longueur && C_Classes().Active && !C_Classes().Historique; });
}
uint32_t ClassesCompterNonHistoriques() {
    return CompterNumerosClasses([] { return C_Classes().Nom.Longueur && !C_Classes().Historique; });
}
uint32_t ExisteClasseDeGenreNotation(uint8_t genre) {
    // Returns how many classes have the kind, not just whether one does; the default class is left
    // out by its ident.
    return CompterNumerosClasses([genre] { return C_Classes().Ident > 1 && C_Classes().GenreNotation == genre; });
}
uint32_t NiveauCompterClasses(uint32_t niveau) {
    return CompterNumerosClasses([niveau] { return C_Classes().Niveau == niveau; });
}
uint32_t ProfesseurCompterClassesPrincipales(uint32_t professeur) {
    return CompterParcours([professeur](RappelClasse r, void* d) { return ProfesseurParcourirClassesPrincipales(professeur, r, d); });
}

void LireNomClasseALaPosition(uint32_t position, std::string& texte) {
    texte.clear();
    if (!TableClasses()) return;
    TPositionSauvee garde(TableClasses());
    if (StockageAllerALaPosition(TableClasses(), kIndexNom_Classes, position)) texte = C_Classes().Nom.Texte();
}

void ClassesCollecterExtraites(LongSet& ensemble) {
    // The comma makes the callback answer False after adding, so the walk continues to the end.
    ClassesParcourirExtraites([](void* e) { return LongSetAjouter(NumeroClasses(), *static_cast<LongSet*>(e)), false; }, &ensemble);
}

namespace {
std::vector<uint32_t> NumerosDuParcours(bool (*parcourir)(RappelClasse, void*)) {
    std::vector<uint32_t> numeros;
    parcourir([](void* d) { return static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroClasses()), false; }, &numeros);
    return numeros;
}
} // namespace

std::vector<uint32_t> ClassesExtraites() { return NumerosDuParcours(ClassesParcourirExtraites); }
std::vector<uint32_t> ClassesParNom() { return NumerosDuParcours(ClassesParcourirParNom); }

void ClassesCollecterParNom(LongSet& ensemble) {
    ClassesParcourirParNom([](void* e) { return LongSetAjouter(NumeroClasses(), *static_cast<LongSet*>(e)), false; }, &ensemble);
}

void ProfesseurAjouterClassesPrincipales(uint32_t professeur, LongSet& ensemble) {
    // A set that has no storage yet is left as it is, so the caller must have initialised it.
    if (!ensemble.Valeurs) return;
    ProfesseurParcourirClassesPrincipales(
        professeur, [](void* e) { return LongSetAjouter(NumeroClasses(), *static_cast<LongSet*>(e)), false; }, &ensemble);
}

void ClasseAjouterSiNommee(LongSet& ensemble) {
    if (!C_Classes().Historique && C_Classes().Nom.Longueur) LongSetAjouter(NumeroClasses(), ensemble);
}

void LireNomClasseCourante(std::string& texte) { texte = C_Classes().Nom.Texte(); }

void LireNomClasse(uint32_t classe, std::string& texte) {
    texte.clear();
    if (!Unite_Classes || !TableClasses()) return;
    TPositionSauvee position(TableClasses());
    if (AllerAClasses(classe)) texte = C_Classes().Nom.Texte();
}

void LireNomsClasses(const LongSet& ensemble, std::string& texte) {
    texte.clear();
    if (!ensemble.Valeurs) return;
    // One name, two names as "3A, 3B", and "..." for another count, an empty set included.
    if (ensemble.Nombre == 1) {
        LireNomClasse(ensemble[1], texte);
    } else if (ensemble.Nombre == 2) {
        std::string second;
        LireNomClasse(ensemble[1], texte);
        LireNomClasse(ensemble[2], second);
        texte += ", " + second;
    } else {
        texte = "...";
    }
}

void LireLibelleGenreNotationClasse(uint32_t classe, std::string& texte) {
    const uint8_t g = LireGenreNotationClasse(classe);
    // Anything other than 1 or 2 reads as continuous, also the 0 given for a class that is not
    // found.
    texte = g == 1 ? "Trimestres" : g == 2 ? "Semestres" : "Continue";
}

bool GroupeParcourirClasses(uint32_t groupe, RappelClasse rappel, void* donnees, double debut, double fin) {
    if (!TableClasses() || !UniteRelationsGroupeEleve().Table()) return false;
    LongSet classes{};
    LongSetInitialiser(classes);
    // The classes are gathered from the memberships first, so the callback may use the class and
    // membership tables freely while they are visited.
    for (uint32_t c : ClassesDesElevesDuGroupe(groupe, debut, fin)) LongSetAjouter(c, classes);
    bool resultat = false;
    {
        TPositionSauvee position(TableClasses());
        // Stops as soon as the callback answers True. A class that no longer exists is skipped.
        for (uint32_t i = 1; i <= classes.Nombre && !resultat; ++i)
            if (AllerAClasses(classes[i])) resultat = rappel(donnees);
    }
    LongSetLiberer(classes);
    return resultat;
}

uint32_t GroupeCompterClasses(uint32_t groupe, double debut, double fin) {
    return CompterParcours([&](RappelClasse r, void* d) { return GroupeParcourirClasses(groupe, r, d, debut, fin); });
}

uint32_t ClassesCompterNiveauBrevetVisibles(bool siennesSeulement) {
    struct Compte {
        uint32_t Professeur;
        uint32_t N;
    } c{siennesSeulement ? ProfesseurConnecte : 0, 0};
    ClassesParcourirNiveauBrevet(
        [](void* p) {
            auto& c = *static_cast<Compte*>(p);
            const Classe& r = ClasseCourante();
            if (c.Professeur == 0 || r.ProfPrincipal == c.Professeur || r.ProfPrincipal2 == c.Professeur) ++c.N;
            return false;
        },
        &c);
    return c.N;
}

bool NiveauAllerALaNiemeClasse(uint32_t niveau, uint32_t n, uint32_t index) {
    uint32_t vues = 0;
    for (bool ok = StockageAllerAuPremier(TableClasses(), index); ok; ok = StockageAllerAuSuivant(TableClasses(), index))
        if (C_Classes().Niveau == niveau && C_Classes().Active && C_Classes().Extraite && ++vues == n) return true;
    return false;
}

namespace {
std::vector<uint32_t> ClassesDeLaSelection() {
    return PersonnesDonnees.ClassesSelectionnees();
}
// The filter of the school-life screens: every extracted active class but the default one.
void FiltrerExtraites(LongSet& filtre) {
    ClassesParcourirExtraites([](void* f) { return LongSetAjouter(NumeroClasses(), *static_cast<LongSet*>(f)), false; }, &filtre);
}
// The classes of the combo after its "every class" item, in its order: item i is the i-th. The
// default class is not always first among the extracted ones (a connected teacher's extraction
// leaves it out), so no place in the index stands for an item. With noms, their names are added
// to it in the same walk.
std::vector<uint32_t> ClassesDuComboBox(std::vector<std::string>* noms = nullptr) {
    struct Offertes {
        std::vector<uint32_t> numeros;
        std::vector<std::string>* noms;
    } d{{}, noms};
    if (!TableClasses()) return d.numeros;
    // The walk moves the table; the caller's class is current again when the list is returned.
    TPositionSauvee position(TableClasses());
    ClassesParcourirExtraites(
        [](void* p) {
            auto& o = *static_cast<Offertes*>(p);
            // A class without a name would shift the items, since numbers and names must stay in
            // step with the combo.
            if (!C_Classes().Nom.Longueur) return false;
            o.numeros.push_back(NumeroClasses());
            if (o.noms) o.noms->push_back(C_Classes().Nom.Texte());
            return false;
        },
        &d);
    return d.numeros;
}
} // namespace

bool SelectionContientClasseDeNiveauBrevet() {
    for (uint32_t c : ClassesDeLaSelection())
        if (ClasseEstDeNiveauBrevet(c)) return true;
    return false;
}

uint32_t SelectionNiveauCommun() {
    const std::vector<uint32_t> classes = ClassesDeLaSelection();
    // 1 stands for no common level, the same value that ApresCreation treats as no level chosen.
    // An empty selection, a class that is gone or two different levels all give it.
    if (classes.empty() || !TableClasses()) return 1;
    TPositionSauvee position(TableClasses());
    if (!AllerAClasses(classes[0])) return 1;
    const uint32_t niveau = C_Classes().Niveau;
    for (uint32_t c : classes)
        if (!AllerAClasses(c) || C_Classes().Niveau != niveau) return 1;
    return niveau;
}

void ClasseCalculerDatesPeriode(uint32_t classe, uint32_t periode, SelectionPeriode& selection) {
    // The period is set first, since its general dates are the starting point; the class's own
    // dates are then written into the same selection.
    CalculerSelectionPeriode(periode, selection);
    CalculerDatesPeriodeClasse(classe, selection, selection.DateDebut, selection.DateFin);
}

void ClassesRemplirComboBox(std::vector<std::string>& elements, int& choisi) {
    // Item 0 is the line for the whole set of classes; the names are added behind it, so class i
    // of the list is item i + 1.
    elements.assign(1, T_Classes("TvlAffGrilleAbsRetEleveToutes"));
    choisi = 0;
    if (!TableClasses()) return;
    const std::vector<uint32_t> offertes = ClassesDuComboBox(&elements);
    const std::vector<uint32_t> classes = ClassesDeLaSelection();
    // A single class is preselected only if exactly one is selected and there is more than one to
    // choose from. With classes 12, 7 and 9 offered and 7 selected, its place is 1 and the item is
    // 2.
    if (classes.size() != 1 || ClassesCompterExtraites() <= 1) return;
    if (const auto it = std::find(offertes.begin(), offertes.end(), classes[0]); it != offertes.end())
        choisi = static_cast<int>(it - offertes.begin()) + 1;
}

void ClassesAppliquerChoixComboBox(int choisi, uint32_t& memorisee) {
    if (!VieScolaireDonnees.FiltreClassesOffert()) return;
    LongSet& filtre = VieScolaireDonnees.FiltreClasses();
    LongSetVider(filtre);
    // Item 0, or no choice, fills the filter with the extracted classes and remembers 0, which
    // ClassesInitialiserSelectionCourante reads as no single class.
    if (choisi <= 0) {
        FiltrerExtraites(filtre);
        memorisee = 0;
        return;
    }
    const std::vector<uint32_t> offertes = ClassesDuComboBox();
    if (static_cast<size_t>(choisi) > offertes.size()) return;
    // Takes off the first line again: item 2 is element 1. The list is built by the same walk as
    // in ClassesRemplirComboBox, so the two agree as long as the extraction has not changed in
    // between.
    const uint32_t classe = offertes[static_cast<size_t>(choisi) - 1];
    LongSetAjouter(classe, filtre);
    memorisee = classe;
}

void ClassesInitialiserSelectionCourante(uint32_t memorisee) {
    if (!VieScolaireDonnees.FiltreClassesOffert() || !TableClasses()) return;
    LongSet& filtre = VieScolaireDonnees.FiltreClasses();
    LongSetVider(filtre);
    // A remembered number may come from an earlier state, so it is checked against the table
    // before use. On success the table stays on that class.
    if (memorisee != 0 && memorisee <= Unite_Classes->Compter() && AllerAClasses(memorisee)) {
        LongSetAjouter(memorisee, filtre);
        return;
    }
    FiltrerExtraites(filtre);
    StockageAllerAuPremier(TableClasses(), kIndexNom_Classes);
}

void ClassesRestaurerSelectionMemorisee(LongSet& memorisee) {
    if (!VieScolaireDonnees.FiltreClassesOffert()) return;
    LongSet& filtre = VieScolaireDonnees.FiltreClasses();
    LongSetVider(filtre);
    // The filter has just been emptied, so the union amounts to a copy. With nothing remembered,
    // the extracted classes become both the filter and the new memory.
    if (memorisee.Nombre != 0) {
        LongSetReunir(memorisee, filtre);
        return;
    }
    FiltrerExtraites(filtre);
    LongSetReunir(filtre, memorisee);
}

void ClassesExtraireSelection() {
    // Empties the extraction first, so that only the displayed classes remain in it; historical
    // ones are not put back.
    ClassesExtraire(false);
    if (!TableClasses()) return;
    TPositionSauvee position(TableClasses());
    for (uint32_t c : PersonnesDonnees.ListeAffichee())
        if (AllerAClasses(c) && !C_Classes().Historique) ModifierExtraiteClasse(true);
}

void ClassesDesextraireSelection() {
    if (!TableClasses()) return;
    TPositionSauvee position(TableClasses());
    for (uint32_t c : PersonnesDonnees.ListeAffichee())
        if (AllerAClasses(c)) ModifierExtraiteClasse(false);
}

void ClassesExtraire(bool extraire) {
    if (!TableClasses()) return;
    {
        TPositionSauvee position(TableClasses());
        // Starts at the group to be changed: to extract, the active classes that are not
        // extracted, key (1, 0); to undo it, the extracted ones, key (1, 1).
        CleActiveExtraite(1, extraire ? 0 : 1, "");
        StockageChercherCle(TableClasses(), kIndexActiveExtraite);
        bool ok = StockageStatut > 0;
        // With its empty name the default class sorts first in its group; it is stepped over and
        // keeps its flag.
        if (ok && C_Classes().Nom.Longueur == 0) ok = StockageAllerAuSuivant(TableClasses(), kIndexActiveExtraite);
        while (ok && C_Classes().Active && (C_Classes().Extraite != 0) != extraire) {
            // The change rewrites a field of the index being walked and so moves the class within
            // it. The next number is read beforehand, otherwise the walk would go on from the
            // class's new place and miss some.
            const uint32_t courant = NumeroClasses();
            const bool suivant = StockageAllerAuSuivant(TableClasses(), kIndexActiveExtraite);
            const uint32_t numeroSuivant = suivant ? NumeroClasses() : 0;
            StockageAllerAuRecord(TableClasses(), courant);
            // A historical class in the group is written back as not extracted, even when the rest
            // is being extracted.
            ModifierExtraiteClasse(extraire && !C_Classes().Historique);
            ok = suivant && StockageAllerAuRecord(TableClasses(), numeroSuivant);
        }
    }
    // ModifierExtraiteClasse does not mark the base, so it is done once here for the whole pass.
    FichierBaseDonnees.MarquerBaseModifiee();
}

void ClassesExtraireToutes() { ClassesExtraire(true); }

void ClassesExtraireVides() {
    const double f = F_Classes();
    ParcourirNumeros(TableClasses(), [&] {
        const uint32_t classe = NumeroClasses();
        bool vide = !C_Classes().Historique;
        // If the services table is not open, only the pupils decide. A class counts as empty when
        // it is not historical, has no service and has no pupil in the year.
        if (vide && UniteServices().Table()) vide = !ClasseAServices(classe);
        if (vide) vide = Eleves_Classes(classe, f, f + 364).empty();
        // The checks on services and pupils may have moved the table; the flag must go to the
        // class being examined.
        AllerAClasses(classe);
        // Written for each class either way, so the extraction ends up holding the empty classes
        // alone and not adding them to what was there.
        ModifierExtraiteClasse(vide);
        return false;
    });
}

void ClassesDesactiverToutes() {
    ParcourirNumeros(TableClasses(), [] {
        // The default class is spared by its empty name.
        if (C_Classes().Nom.Longueur) ModifierActiveClasse(false);
        return false;
    });
}

void ClasseActiver() {
    if (!C_Classes().Active) ModifierActiveClasse(true);
}

// ---------------------------------------------------------------- deletion and archiving

// Asked of the subscribers to the classes' is-used veto: the services (a whole-class service), the
// memberships (a pupil with a mark in a service of the class).
bool ClasseEstUtilisee() { return TableClasses() && Unite_Classes->Veto(NumeroClasses()).has_value(); }

bool ClasseEstUtiliseeParHandle(uint32_t classe) {
    if (!TableClasses()) return false;
    TPositionSauvee position(TableClasses());
    return AllerAClasses(classe) && ClasseEstUtilisee();
}

bool ArchiverClasse() {
    // The default class is not archived, and a refusal by the network stops the work before a
    // command is opened.
    if (ClasseEstParDefaut() || ReseauRefuserChangement()) return false;
    TCommandeEnCours cmd(CM_ARCHIVER_CLASSE);
    bool ok = false;
    uint32_t classe = 0;
    {
        // Opening the bracket may move the table, so the class is noted before and found again
        // after; status 1 says that it was.
        Unite_Classes->SauverPosition();
        TCrochetTable crochet;
        Unite_Classes->RestaurerPosition();
        if (StockageStatut == 1) {
            classe = NumeroClasses();
            // Subscribers are told while the class is still a current one. They may move the
            // table, hence the return to the class before its flag is set.
            Unite_Classes->AnnoncerArchivage(classe);
            AllerAClasses(classe);
            C_Classes().Historique = 1;
            ok = MettreAJour();
            if (ok) {
                ReseauTables.Signaler(kOperationModification, Unite_Classes->IndexRegistre(), static_cast<uint32_t>(C_Classes().CleFichier));
                FichierBaseDonnees.MarquerBaseModifiee();
            }
        }
    }
    // Done after the bracket has closed, and only if the archiving was written: the extraction is
    // local to the user and is not signalled.
    if (ok && AllerAClasses(classe)) ModifierExtraiteClasse(false);
    return ok;
}

void SupprimerClasse() {
    if (ClasseEstParDefaut()) return;
    // Subscribers are told before the record goes, while its number still leads to the class and
    // they can deal with what refers to it.
    Unite_Classes->Supprimer(CM_SUPPRIMER_CLASSE, [] { Unite_Classes->AnnoncerAvantSuppression(NumeroClasses()); });
    // The reset of the criteria may move the table; what is current after the deletion is kept.
    TPositionSauvee position(TableClasses());
    DialoguesDonnees.ReinitialiserCriteresExtraction();
}

void SupprimerClassesDuTableau(LongSet& ensemble) {
    if (ensemble.Nombre == 0) return;
    TCommandeEnCours cmd(CM_SUPPRIMER_CLASSES_DU_TABLEAU);
    TPositionSauvee position(TableClasses());
    TCrochetTable crochet;
    ChangerClassesDuTableau(ensemble, [](uint32_t classe) {
        // A class with a results history is archived so that the history still has its class; the
        // others are deleted.
        if (ResultatsDonnees.ClasseAHistorique(classe)) ArchiverClasse();
        else SupprimerClasse();
        // False keeps the class out of the set, since neither an archived nor a deleted class
        // should remain selected.
        return false;
    });
}

bool SupprimerClassesSelection(LongSet& ensemble) {
    if (ensemble.Nombre == 0) return false;
    LongSet supprimables{}, gardees{};
    LongSetInitialiser(supprimables);
    LongSetInitialiser(gardees);
    uint32_t avecEleves = 0;
    const double f = F_Classes();
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) {
        const uint32_t classe = ensemble[i];
        // Classes in use are set aside, not refused as a whole, so the rest of the selection can
        // still be deleted.
        LongSetAjouter(classe, ClasseEstUtiliseeParHandle(classe) ? gardees : supprimables);
        if (ProfesseurConnecte == 1 && !Eleves_Classes(classe, f, f + 364).empty()) ++avecEleves;
    }
    const bool une = ensemble.Nombre == 1;
    bool resultat = false;
    // Nothing can be deleted: the user is only informed, the set is not changed and the answer is
    // False.
    if (supprimables.Nombre == 0) {
        AfficherClasses(T_Classes(une ? "TvlClasseNonSupprimable" : "TvlClassesNonSupprimables"), kMessageInformation, kBoutonOK);
    } else {
        std::string question;
        // The warning about pupils comes first, then either a plain confirmation or the number of
        // classes that will stay.
        if (avecEleves > 0)
            question = T_Classes("TvlClasseTousLesEleves") + " " + T_Classes(une ? "TvlClasseCetteClasse" : "TvlClasseCesClasses") + " " +
                       T_Classes("TvlClasseVontEtreSup") + "\r\n";
        if (gardees.Nombre == 0) {
            question += T_Classes("TvlClasseConfirmerSuppressionSelection");
        } else {
            question += std::to_string(gardees.Nombre) + " " + T_Classes("TvlClasse") +
                        (gardees.Nombre == 1 ? " " + T_Classes("TvlClasseNeSeraPasSupprimee") : T_Classes("TvlClasseNeSerontPasSupprimees")) +
                        "\r\n" + T_Classes("TvlClasseConfirmerSuppressionReste");
        }
        if (AfficherClasses(question, kMessageConfirmation, kBoutonOui | kBoutonAnnuler) == kOuiClasses) {
            SupprimerClassesDuTableau(supprimables);
            // The caller's set is reduced to the classes that were kept, so it holds no deleted
            // number. After a cancel it is left as it was.
            LongSetVider(ensemble);
            for (uint32_t i = 1; i <= gardees.Nombre; ++i) LongSetAjouter(gardees[i], ensemble);
            resultat = true;
        }
    }
    LongSetLiberer(supprimables);
    LongSetLiberer(gardees);
    return resultat;
}

// ---------------------------------------------------------------- report cards, transcripts, web

bool ModifierBulletinPersonnaliseClasse(bool personnalise) {
    // Turned into a single byte because ModifierChamp copies raw bytes into the field at that
    // offset.
    const uint8_t valeur = personnalise ? 1 : 0;
    return Unite_Classes->ModifierChamp(CM_MODIFIER_BULLETIN_PERSONNALISE_CLASSE, offsetof(Classe, BulletinPersonnalise), &valeur, 1);
}

bool ModifierRelevePersonnaliseClasseParHandle(uint32_t classe, bool personnalise) {
    if (!TableClasses()) return false;
    TPositionSauvee position(TableClasses());
    return AllerAClasses(classe) && ModifierRelevePersonnaliseClasse(personnalise);
}

bool ModifierMaquetteReleveClasseParHandle(uint32_t classe, uint32_t maquette) {
    if (!TableClasses()) return false;
    TPositionSauvee position(TableClasses());
    return AllerAClasses(classe) && ModifierMaquetteReleveClasse(maquette);
}

uint32_t LireMaquetteReleveClasse(uint32_t classe) {
    if (!TableClasses()) return 0;
    TPositionSauvee position(TableClasses());
    return AllerAClasses(classe) ? C_Classes().MaquetteReleve : 0;
}

bool ClasseAMaquetteReleve(uint32_t classe) {
    const uint32_t maquette = LireMaquetteReleveClasse(classe);
    // The number alone is not enough: the template it leads to must still exist. The functions
    // below go through this test before they ask about the template.
    return maquette != 0 && MaquettesReleveClasses.Existe(maquette);
}

void LireNomMaquetteReleveClasse(uint32_t classe, std::string& texte) {
    texte.clear();
    if (ClasseAMaquetteReleve(classe)) texte = NotesDonnees.NomMaquetteReleve(LireMaquetteReleveClasse(classe));
}

bool ClasseAfficheAppreciationsReleve(uint32_t classe) {
    // Without a usable template the appreciations are shown, whereas
    // ClasseAppliqueOrdreMatiereBulletinReleve answers False in the same case.
    if (!ClasseAMaquetteReleve(classe)) return true;
    return NotesDonnees.ReleveAfficheAppreciations(LireMaquetteReleveClasse(classe));
}

bool ClasseAppliqueOrdreMatiereBulletinReleve(uint32_t classe) {
    if (!ClasseAMaquetteReleve(classe)) return false;
    return NotesDonnees.ReleveAppliqueOrdreMatieresBulletin(LireMaquetteReleveClasse(classe));
}

bool ClassesAffichentAppreciationsReleve(const TTableauIndices& classes) {
    // The array is counted from 1. One class that shows them is enough; an empty array answers
    // False.
    for (int32_t i = 1; i <= classes.NombreElements(); ++i)
        if (ClasseAfficheAppreciationsReleve(classes[i])) return true;
    return false;
}

bool ModifierDatesSaisieOrientationsClasse(uint8_t indexes, double valeur) {
    // Bits 1 to 6 of indexes choose the dates; valeur is a date, or 1 for the default, or 2 for
    // the default where none is set. The forms below for one class by number and for a set follow
    // the same rules.
    return ChangerClasseCourante(CM_MODIFIER_DATES_SAISIEORIENTATIONS_CLASSE,
                                 [&](Classe& r) { CalculerDates(r, indexes, valeur, true); });
}
bool ModifierDatesSaisieOrientationsClasseParHandle(uint32_t classe, uint8_t indexes, double valeur) {
    return ChangerClasseParHandle(classe, CM_MODIFIER_DATES_SAISIEORIENTATIONS_CLASSE,
                                  [&](Classe& r) { CalculerDates(r, indexes, valeur, true); });
}
bool ModifierDatesSaisieOrientationsClassesDuTableau(const LongSet& ensemble, uint8_t indexes, double valeur) {
    return ChangerClassesDuTableauPublication(ensemble, CM_MODIFIER_DATES_SAISIEORIENTATIONS_CLASSES_DU_TABLEAU,
                                              [&](Classe& r) { CalculerDates(r, indexes, valeur, true); });
}
bool ModifierPublierSaisieOrientationsClasse(uint8_t indexes, bool publier) {
    return ChangerClasseCourante(CM_MODIFIER_PUBLIER_SAISIEORIENTATIONS_CLASSE,
                                 [&](Classe& r) { CalculerInterrupteurs(r.PublierSaisieOrientations, indexes, publier); });
}
bool ModifierPublierSaisieOrientationsClasseParHandle(uint32_t classe, uint8_t indexes, bool publier) {
    return ChangerClasseParHandle(classe, CM_MODIFIER_PUBLIER_SAISIEORIENTATIONS_CLASSE,
                                  [&](Classe& r) { CalculerInterrupteurs(r.PublierSaisieOrientations, indexes, publier); });
}
bool ModifierPublierSaisieOrientationsClassesDuTableau(const LongSet& ensemble, uint8_t indexes, bool publier) {
    return ChangerClassesDuTableauPublication(ensemble, CM_MODIFIER_PUBLIER_SAISIEORIENTATIONS_CLASSES_DU_TABLEAU,
                                              [&](Classe& r) { CalculerInterrupteurs(r.PublierSaisieOrientations, indexes, publier); });
}
bool ModifierDatesBulletinsClasse(uint8_t indexes, double valeur) {
    // Same meaning of indexes and valeur as for the guidance dates, but with three dates, bits 1
    // to 3, and the report-card defaults.
    return ChangerClasseCourante(CM_MODIFIER_DATES_BULLETINS_CLASSE, [&](Classe& r) { CalculerDates(r, indexes, valeur, false); });
}
bool ModifierDatesBulletinsClasseParHandle(uint32_t classe, uint8_t indexes, double valeur) {
    return ChangerClasseParHandle(classe, CM_MODIFIER_DATES_BULLETINS_CLASSE,
                                  [&](Classe& r) { CalculerDates(r, indexes, valeur, false); });
}
bool ModifierDatesBulletinsClassesDuTableau(const LongSet& ensemble, uint8_t indexes, double valeur) {
    return ChangerClassesDuTableauPublication(ensemble, CM_MODIFIER_DATES_BULLETINS_CLASSES_DU_TABLEAU,
                                              [&](Classe& r) { CalculerDates(r, indexes, valeur, false); });
}
bool ModifierPublierBulletinsClasse(uint8_t indexes, bool publier) {
    return ChangerClasseCourante(CM_MODIFIER_PUBLIER_BULLETINS_CLASSE,
                                 [&](Classe& r) { CalculerInterrupteurs(r.PublierBulletins, indexes, publier); });
}
bool ModifierPublierBulletinsClasseParHandle(uint32_t classe, uint8_t indexes, bool publier) {
    return ChangerClasseParHandle(classe, CM_MODIFIER_PUBLIER_BULLETINS_CLASSE,
                                  [&](Classe& r) { CalculerInterrupteurs(r.PublierBulletins, indexes, publier); });
}
bool ModifierPublierBulletinsClassesDuTableau(const LongSet& ensemble, uint8_t indexes, bool publier) {
    return ChangerClassesDuTableauPublication(ensemble, CM_MODIFIER_PUBLIER_BULLETINS_CLASSES_DU_TABLEAU,
                                              [&](Classe& r) { CalculerInterrupteurs(r.PublierBulletins, indexes, publier); });
}

double ClasseDateSaisieOrientationParDefaut(uint32_t classe, int index) {
    if (!TableClasses()) return F_Classes();
    TPositionSauvee position(TableClasses());
    // A class that cannot be found gives the first day of the year, the same value as an index
    // outside 1 to 6.
    if (!AllerAClasses(classe)) return F_Classes();
    return DateOrientationParDefaut(C_Classes(), index);
}

void ClasseRecalculerDatesBulletins(uint32_t classe, uint8_t ancien, uint8_t nouveau) {
    if (!TableClasses()) return;
    TPositionSauvee position(TableClasses());
    if (!AllerAClasses(classe)) return;
    Classe& r = C_Classes();
    for (int i = 1; i <= 3; ++i) {
        // The default under the old kind shows whether the date was still automatic, the one under
        // the new kind is what would replace it.
        const double od = ClasseDateBulletinParDefaut(ancien, i), nd = ClasseDateBulletinParDefaut(nouveau, i);
        // Read before the switch is overwritten on the next line, because the decision on the date
        // needs the former state.
        const bool publiee = r.PublierBulletins[i - 1] != 0;
        r.PublierBulletins[i - 1] = nd != 0 ? 1 : 0;
        // Only a date that was published and differs from the old default is kept, and only if the
        // new kind uses the column. From semesters to trimesters, column 1 was 0 and unpublished,
        // so it takes bound 0 and becomes published.
        if (nd == 0 || !publiee || r.DatesBulletins[i - 1] == od) r.DatesBulletins[i - 1] = nd;
    }
    // Stored without being signalled; ModifierGenreNotationClasse, which calls this, does that at
    // the end for both writes.
    StockageModifierRecord(TableClasses());
}

bool ClasseAFiliere(uint32_t filiere) {
    return Unite_Classes && TableClasses() && FiliereParcourirClasses(filiere, [](void*) { return true; }, nullptr);
}

void RetirerFiliereDesClasses(uint32_t filiere) {
    // Stream 0 is refused, as it would match the classes that have none.
    if (!Unite_Classes || !TableClasses() || filiere == 0) return;
    // The numbers are gathered during the walk and changed afterwards, since each change writes to
    // the table being walked.
    std::vector<uint32_t> classes;
    FiliereParcourirClasses(filiere, [](void* d) {
        static_cast<std::vector<uint32_t>*>(d)->push_back(NumeroClasses());
        return false;
    }, &classes);
    TPositionSauvee position(TableClasses());
    TCrochetTable crochet;
    for (uint32_t classe : classes)
        if (AllerAClasses(classe)) ModifierFiliereClasse(0);
}

// Reads the buffer without moving the table, and answers 0 when there is no table to read.
uint32_t FiliereDeClasseCourante() { return Unite_Classes && TableClasses() ? C_Classes().Filiere : 0; }

namespace {
// A walk's action over a capturing function: the classes walks take plain function pointers.
bool AppelerActionClasses(void* donnees) { return (*static_cast<const std::function<bool()>*>(donnees))(); }

bool ParcourirClassesDuNiveau(uint32_t niveau, const std::function<bool()>& action) {
    // The cast only passes the pointer through the untyped argument; AppelerActionClasses takes it
    // back as const. The function must live until the walk ends, which it does, as the walk runs
    // inside this call.
    return NiveauParcourirClasses(niveau, AppelerActionClasses, const_cast<std::function<bool()>*>(&action));
}
} // namespace

bool ClasseANiveau(uint32_t niveau) {
    // The action answers True on the first class met, so the walk stops there and the result says
    // whether the level is in use.
    return Unite_Classes && TableClasses() && ParcourirClassesDuNiveau(niveau, [] { return true; });
}

void RetirerNiveauDesClasses(uint32_t niveau) {
    // Level 0 is refused: it would select the classes that already have no level.
    if (!Unite_Classes || !TableClasses() || niveau == 0) return;
    std::vector<uint32_t> classes;
    ParcourirClassesDuNiveau(niveau, [&] {
        classes.push_back(NumeroClasses());
        return false;
    });
    // No class of the level: no bracket to open inside the level's deletion.
    if (classes.empty()) return;
    TPositionSauvee position(TableClasses());
    TCrochetTable crochet;
    for (uint32_t classe : classes)
        if (AllerAClasses(classe)) ModifierNiveauClasse(0);
}

std::vector<std::string> NomsClassesDuNiveau(uint32_t niveau) {
    std::vector<std::string> noms;
    if (Unite_Classes && TableClasses())
        ParcourirClassesDuNiveau(niveau, [&] {
            noms.push_back(C_Classes().Nom.Texte());
            return false;
        });
    // In the order of the name index, historical classes included; empty when the unit is not
    // built or the level has no class.
    return noms;
}

uint32_t LireNiveauClasse(uint32_t classe) {
    if (!Unite_Classes || !TableClasses()) return 0;
    TPositionSauvee position(TableClasses());
    return AllerAClasses(classe) ? C_Classes().Niveau : 0;
}

// ---------------------------------------------------------------- unit

void InitialiserClasses() {
    // First of all, because TableClasses() and what is built on it go through this unit.
    ConstruireUnite(Unite_Classes, DescriptionClasses());
    AnnoncerSesCreationsSoiMeme(Unite_Classes->Description().Tag);
    NiveauxClasses = VoisineParTag(".NIV");
    ProfesseursClasses = VoisineParTag(".PRO");
    ExamensClasses = VoisineParTag(".EXA");
    FilieresClasses = VoisineParTag(".FIL");
    MaquettesReleveClasses = VoisineParTag(".MRQ");
    MaquettesBulletinClasses = VoisineParTag(".BUL");
    // The sets need their storage before a merge can add to them; FinaliserClasses releases it.
    LongSetInitialiser(ClassesARealigner);
    LongSetInitialiser(ClassesMarquees);
    RealignementClasses = false;
    MaquettesBulletinAConvertir.clear();
    InitialiserOrdresClasse();
    // Gives the web relations their access to the classes. Its functions read Unite_Classes when
    // they are called, so they are usable only while the unit exists.
    TableClassesInternet = TableVoisineClasses();
}

void FinaliserClasses() {
    LongSetLiberer(ClassesARealigner);
    LongSetLiberer(ClassesMarquees);
    // After this, the functions that test Unite_Classes first answer their neutral value, such as
    // 0, False or an empty text. The others must no longer be called.
    Unite_Classes.reset();
}

} // namespace tvl
