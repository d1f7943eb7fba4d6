/*
 * Builds the rows of the final-year marks export in memory, lets them be corrected and writes them
 * as text. CalculerLignesExportTerminale recreates the row table, then walks pupils and their
 * services; a service updates the pupil's header row and makes, or merges into, a row for its
 * subject. Error flags gather on the header rows, and ExportTerminalePropagerErreurs copies their
 * outcome to the pupil's other rows, so it must run after flags change. The code list has to be
 * filled before the computation, since a code not found in it is flagged. Tables and side maps are
 * file-wide and serve one export at a time.
 */
#include "tables/notes/LignesExportTerminale.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "tables/NumerosTables.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlAppreciation.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlPeriodes.h"

namespace tvl {

// Read at different moments: Portee when the rows are computed, ExportForce at each test of a row,
// so switching the latter needs no new computation.
OptionsExportTerminale OptionsExportNotesTerminale;
SuiviExportTerminale SuiviExportNotesTerminale;

namespace {

constexpr uint32_t kIndexEleveEnt = 1, kIndexServiceEnt = 2, kIndexAffichageEnt = 3, kIndexEnTetesEnt = 4,
                   kIndexUniqueEnt = 5, kIndexBloquantesEnt = 6;
// Orders of the pupils and subjects tables. The rows keep a position in these orders instead of a
// record number, so a plain number key lists pupils and subjects as those tables do.
constexpr uint32_t kIndexNomElevesEnt = 2, kIndexCodeMatieresEnt = 3;

TTableStockage* CodesEnt = nullptr;
TTableStockage* LignesEnt = nullptr;
bool CodesNonListesEnt = false;

// What the rows cannot hold: the header rows' sets, where each (pupil, subject) row and each pupil's
// header row are, and for a merged row every service's averages so far, so that its mean is taken
// once from all of them rather than carried from merge to merge.
struct MoyennesFusionneesEnt {
    std::array<TListeNotes, 3> Eleve, Classe;
};
struct CoteEnt {
    std::map<uint32_t, MatieresEnTeteExportTerminale> Ensembles; // by header record
    std::map<uint32_t, uint32_t> EnTetes;                        // pupil position -> header record
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> Details;   // (pupil, subject position) -> record
    std::map<uint32_t, MoyennesFusionneesEnt> Fusions;           // by detail record
    // Kept because the pupils of a class share it: for 30 pupils, the class average of a service
    // and period is computed once instead of 30 times.
    std::map<std::array<uint32_t, 3>, TNote> MoyennesClasses;    // (service, class, period)
};
CoteEnt CoteExportEnt;

// This is the table's current-record buffer, not a copy: what is written there reaches the table
// through StockageAjouterRecord or StockageModifierRecord. Moving the table changes what an
// earlier reference shows.
LigneExportTerminale& LEnt() { return EnregistrementCourant<LigneExportTerminale>(LignesEnt); }

// One walk over the rows in an index's order, the row current.
template <class Action>
void ParcourirLignesEnt(uint32_t index, Action&& action) {
    // The next step starts from the current row, so an action must leave the position as it found
    // it. The callers here that rewrite rows gather the record numbers first.
    if (!LignesEnt) return;
    for (bool ok = StockageAllerAuPremier(LignesEnt, index); ok; ok = StockageAllerAuSuivant(LignesEnt, index)) action();
}

// ---------------------------------------------------------------- the computation

struct CalculEnt {
    // Passed to the callbacks as their void pointer. The dates and school code hold for the whole
    // run; the pupil and class fields are set again by CalculerEleveEnt before the pupil's
    // services are walked.
    double Debut = 0, Fin = 0;
    std::string CodeEtablissement;
    bool Interrompu = false;
    uint32_t Eleve = 0, PositionEleve = 0, Classe = 0;
    std::string NomClasse;
};

// NonListees stays a part of Matieres; it tells later whether a header may lose its unknown-code
// flag.
void AjouterEnsembleEnt(uint32_t enTete, uint32_t matiere, bool nonListee) {
    MatieresEnTeteExportTerminale& e = CoteExportEnt.Ensembles[enTete];
    e.Matieres.insert(matiere);
    if (nonListee) e.NonListees.insert(matiere);
}

// Gives the pupil's header record, made at the first service that asks for it, or 0 when it cannot
// be added. The map is asked first because the unique index allows one header per pupil. The
// current row may be left elsewhere, so the caller moves to the number returned.
uint32_t EnTeteEleveEnt(const CalculEnt& c, const Eleve& eleve) {
    if (const auto i = CoteExportEnt.EnTetes.find(c.PositionEleve); i != CoteExportEnt.EnTetes.end()) return i->second;
    LigneExportTerminale& l = LEnt();
    l = LigneExportTerminale{};
    l.Eleve = c.PositionEleve;
    l.EnTete = l.Comptee = 1;
    l.Exporter = eleve.ExportTerminale;
    if (!StockageAjouterRecord(LignesEnt)) return 0;
    const uint32_t n = StockageNumeroRecordCourant(LignesEnt);
    CoteExportEnt.EnTetes[c.PositionEleve] = n;
    CoteExportEnt.Ensembles[n];
    return n;
}

// The class must be the current record during the calculation, hence SurEnregistrement. Of the
// values it fills, the one in p is kept; a result without a value is kept too, so it is not sought
// again for the next pupil.
TNote MoyenneClasseEnt(const ContexteCalcul& k, uint32_t service, uint32_t classe, uint32_t periode) {
    const std::array<uint32_t, 3> cle{service, classe, periode};
    if (const auto i = CoteExportEnt.MoyennesClasses.find(cle); i != CoteExportEnt.MoyennesClasses.end()) return i->second;
    TNote b = kNoteSansValeurEncore, p = kNoteSansValeurEncore, t = kNoteSansValeurEncore;
    uint32_t rang = 0;
    SurEnregistrement(UniteClasses(), classe, [&] { CalculerMoyennesClasseServicePeriode(k, service, periode, 2, 0, rang, t, p, b); });
    CoteExportEnt.MoyennesClasses[cle] = p;
    return p;
}

// Line ends are dropped because a row of the export file is one line; one left inside an appraisal
// would split it.
std::string SansSautsEnt(const std::string& texte) {
    std::string s;
    for (char ch : texte)
        if (ch != '\r' && ch != '\n') s += ch;
    return s;
}

std::string JoindreEnt(const std::string& a, const std::string& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return a + " " + b;
}

// The pupil's appraisals 1 to 3 of the service for the class and period, on one line.
std::string AppreciationsEnt(uint32_t service, uint32_t eleve, uint32_t classe, uint32_t periode) {
    std::string texte;
    if (!UniteAppreciations().Table()) return texte;
    TPositionSauvee garde(UniteAppreciations().Table());
    for (int32_t genre = 1; genre <= 3; ++genre)
        if (AppreciationTrouver(service, eleve, genre, classe, periode))
            texte = JoindreEnt(texte, SansSautsEnt(AppreciationCourante().Texte.Texte()));
    return texte;
}

void AjouterMoyenneEnt(TListeNotes& liste, TNote note) {
    ListeNotesAjouter(note, kNoteUn, false, false, false, kNoteVingt, false, liste);
}

// A merged value: the plain mean of the services' numeric averages; without any, the latest value.
TNote MoyenneFusionneeEnt(const TListeNotes& liste, TNote nouvelle) {
    for (uint16_t i = 0; i < liste.Nombre; ++i)
        if (NoteEstNumerique(liste.Notes[i])) return ListeNotesCalculerMoyenne(liste, false, kNoteUn, kNoteUn, 0, kNoteVingt);
    return nouvelle;
}

// Folds a further service of the same subject into the row already made. The lists begin with the
// row's own averages, then take the new ones: 12, 14 and 10 give 12, whereas averaging the running
// mean 13 with 10 would give 11.5. The newer service's appraisal goes before those already there.
void FusionnerEnt(uint32_t existante, const LigneExportTerminale& nouvelle, uint32_t nombrePeriodes) {
    if (!StockageAllerAuRecord(LignesEnt, existante)) return;
    LigneExportTerminale& l = LEnt();
    MoyennesFusionneesEnt& f = CoteExportEnt.Fusions[existante];
    for (uint32_t p = 0; p < nombrePeriodes && p < 3; ++p) {
        // An empty list marks the first merge: the row's own value must go in before it is
        // overwritten below, or the first service would be lost from the mean.
        if (f.Eleve[p].Nombre == 0) {
            AjouterMoyenneEnt(f.Eleve[p], l.MoyennesEleve[p]);
            AjouterMoyenneEnt(f.Classe[p], l.MoyennesClasse[p]);
        }
        AjouterMoyenneEnt(f.Eleve[p], nouvelle.MoyennesEleve[p]);
        AjouterMoyenneEnt(f.Classe[p], nouvelle.MoyennesClasse[p]);
        l.MoyennesEleve[p] = MoyenneFusionneeEnt(f.Eleve[p], nouvelle.MoyennesEleve[p]);
        l.MoyennesClasse[p] = MoyenneFusionneeEnt(f.Classe[p], nouvelle.MoyennesClasse[p]);
        l.Appreciations[p].Affecter(JoindreEnt(nouvelle.Appreciations[p].Texte(), l.Appreciations[p].Texte()));
    }
    l.Poids = uint16_t(l.Poids + kNoteUn);
    StockageModifierRecord(LignesEnt);
}

// Handles one service of the pupil: the header row is found or made and brought up to date, then
// the subject's row is prepared apart and either merged or added. The header comes first because
// the subject's row holds its record number.
void EtapeServiceEnt(CalculEnt& c, uint32_t service) {
    const auto s = LireEnregistrement<Service>(service);
    const auto eleve = LireEnregistrement<Eleve>(c.Eleve);
    // A service that is not Principal gives neither row nor header, so a pupil with no other
    // services does not appear.
    if (!s || !s->Principal || !eleve) return;
    const uint32_t enTete = EnTeteEleveEnt(c, *eleve);
    if (enTete == 0 || !StockageAllerAuRecord(LignesEnt, enTete)) return;

    const auto matiere = LireEnregistrement<Matiere>(s->Matiere);
    if (!matiere) return;
    // Cut to five characters as in the code list; a longer code would otherwise not match its own
    // entry.
    const std::string code = matiere->Code.Texte().substr(0, 5);
    const bool listee = ExportTerminaleCodeMatiereConnu(code);
    const uint32_t positionMatiere = StockagePositionDuRecord(UniteMatieres().Table(), s->Matiere, kIndexCodeMatieresEnt);
    std::string nom;
    FormaterNomEleve(c.Eleve, 2, nom);
    {
        LigneExportTerminale& t = LEnt();
        t.NomEleve.Affecter(nom);
        t.Identifiant.Affecter(eleve->NumeroNational.Texte());
        if (eleve->NumeroNational.Texte().empty()) t.Erreurs |= kErreurSansIdentifiant;
        t.CodeEtablissement.Affecter(c.CodeEtablissement);
        if (c.CodeEtablissement.empty()) t.Erreurs |= kErreurSansCodeEtablissement;
        if (!listee) {
            CodesNonListesEnt = true;
            t.Erreurs |= kErreurCodeMatiereInconnu;
        }
        AjouterEnsembleEnt(enTete, positionMatiere, !listee);
        t.NomClasse.Affecter(c.NomClasse);
        t.AErreurs = t.Erreurs != 0;
        StockageModifierRecord(LignesEnt);
    }

    // Built in a local because FusionnerEnt moves the table to the existing row, which replaces
    // the buffer while these values are still needed.
    LigneExportTerminale d{};
    d.LigneEnTete = enTete;
    d.NomEleve.Affecter(nom);
    d.Identifiant.Affecter(eleve->NumeroNational.Texte());
    d.CodeEtablissement.Affecter(c.CodeEtablissement);
    d.Eleve = c.PositionEleve;
    d.NomClasse.Affecter(c.NomClasse);
    d.Classe = c.Classe;
    d.CodeMatiere.Affecter(code);
    d.LibelleMatiere.Affecter(matiere->Libelle.Texte() + " - " + matiere->LibelleLong.Texte());
    d.Matiere = positionMatiere;
    d.Service = service;
    d.Erreurs = listee ? 0 : kErreurCodeMatiereInconnu;
    d.Exporter = eleve->ExportTerminale;
    for (int p = 0; p < 3; ++p) d.MoyennesEleve[p] = d.MoyennesClasse[p] = kNoteSansValeur;

    // The class's kind of periods gives their number: 1 gives three, 2 gives two, another value
    // one. The loop below computes at most two, which is what the file holds; in a class with
    // three periods the third stays without value.
    const uint8_t genre = LireGenreNotationClasse(c.Classe);
    const uint32_t nombrePeriodes = genre == 1 ? 3 : genre == 2 ? 2 : 1;
    const uint32_t premiere = RecupererPremierePeriodeDuGenre(genre);
    bool donnees = false;
    // A year-long class has no second period: its fields stay empty.
    for (uint32_t i = 0; i < 2 && i < nombrePeriodes; ++i) {
        const uint32_t periode = premiere + i;
        const ContexteCalcul k = ContexteCalculPeriode(ContexteCalculAffiche(), 2, periode);
        d.MoyennesEleve[i] = MoyennesEleveServicePeriode(k, c.Eleve, service, 0, c.Classe, 2, periode).Ponderee;
        d.MoyennesClasse[i] = MoyenneClasseEnt(k, service, c.Classe, periode);
        d.Appreciations[i].Affecter(AppreciationsEnt(service, c.Eleve, c.Classe, periode));
        donnees = donnees || NoteEstNumerique(d.MoyennesEleve[i]) || !d.Appreciations[i].Texte().empty();
    }
    d.Poids = kNoteUn;

    const std::pair<uint32_t, uint32_t> cle{c.PositionEleve, positionMatiere};
    if (const auto i = CoteExportEnt.Details.find(cle); i != CoteExportEnt.Details.end()) {
        // A further service of the same subject with neither average nor appraisal leaves the row
        // as it is, weight included. The first service gets its row even when it has no data.
        if (donnees) FusionnerEnt(i->second, d, nombrePeriodes);
        return;
    }
    LEnt() = d;
    if (StockageAjouterRecord(LignesEnt)) CoteExportEnt.Details[cle] = StockageNumeroRecordCourant(LignesEnt);
}

// The callbacks return False to go on with the walk and True to stop it.
bool RappelServiceEnt(void* donnees) {
    EtapeServiceEnt(*static_cast<CalculEnt*>(donnees), NumeroCourant(UniteServices()));
    return false;
}

// One pupil (the pupils table's current record) in the class given; False once interrupted.
bool CalculerEleveEnt(CalculEnt& c, uint32_t classe) {
    c.Eleve = NumeroCourant(UniteEleves());
    c.PositionEleve = StockagePositionDuRecord(UniteEleves().Table(), c.Eleve, kIndexNomElevesEnt);
    c.Classe = classe;
    const auto cl = LireEnregistrement<Classe>(classe);
    c.NomClasse = cl ? cl->Nom.Texte() : std::string();
    EleveParcourirServices(RappelServiceEnt, &c, c.Debut, c.Fin);
    // Interruption is looked at after a pupil is finished, so the rows left behind belong to
    // complete pupils.
    if (SuiviExportNotesTerminale.Affichee()) {
        if (SuiviExportNotesTerminale.Interrompu()) {
            c.Interrompu = true;
            return false;
        }
        SuiviExportNotesTerminale.Avancer();
    }
    return true;
}

bool RappelMarquerClasseEnt(void*) {
    ModifierExportTerminaleClasse(true);
    return false;
}

bool RappelCollecterClasseEnt(void* donnees) {
    if (ClasseCourante().ExportTerminale) static_cast<std::vector<uint32_t>*>(donnees)->push_back(NumeroCourant(UniteClasses()));
    return false;
}

bool RappelEleveExtraitEnt(void* donnees) {
    CalculEnt& c = *static_cast<CalculEnt*>(donnees);
    const uint32_t classe = LireClasseEleveALaDate(NumeroCourant(UniteEleves()), c.Fin);
    // Without a class on the last day there is neither class name nor class average to give.
    if (classe == 0) return false;
    TPositionSauvee garde(UniteClasses().Table());
    StockageAllerAuRecord(UniteClasses().Table(), classe);
    return !CalculerEleveEnt(c, classe);
}

std::string NoteFichierEnt(TNote note) {
    if (!NoteEstNumerique(note)) return std::string();
    char texte[16];
    // Two digits on both sides of the point: 9.5 is written "09.50". A value that is no number has
    // already left the field empty.
    std::snprintf(texte, sizeof texte, "%02u.%02u", unsigned(NoteUnites(note)), unsigned(NoteCentiemes(note)));
    return texte;
}

// A "|" inside a field would shift the fields after it.
std::string ChampFichierEnt(const std::string& texte) {
    std::string s = texte;
    for (char& ch : s)
        if (ch == '|') ch = ' ';
    return s;
}

} // namespace

// ---------------------------------------------------------------- tables

void ExportTerminaleCreerCodes() {
    ExportTerminaleLibererCodes();
    StockageCreerTable(CodesEnt, 0, sizeof(CodeMatiereExportTerminale), 1);
    // A key part is given as the address of a field in the current-record buffer, so the table
    // must exist before this reference is taken.
    const CodeMatiereExportTerminale& b = EnregistrementCourant<CodeMatiereExportTerminale>(CodesEnt);
    StockageDefinirIndex(CodesEnt, 1, 1, true);
    StockageDefinirPartieCle(CodesEnt, 1, 1, &b.Code, sizeof b.Code, ComparerChaineCourte);
}

void ExportTerminaleLibererCodes() {
    if (CodesEnt) StockageLibererTable(CodesEnt);
    CodesEnt = nullptr;
}

TTableStockage* ExportTerminaleTableCodes() { return CodesEnt; }
CodeMatiereExportTerminale& ExportTerminaleCodeCourant() { return EnregistrementCourant<CodeMatiereExportTerminale>(CodesEnt); }

void ExportTerminaleCreerLignes() {
    ExportTerminaleLibererLignes();
    StockageCreerTable(LignesEnt, 0, sizeof(LigneExportTerminale), 6);
    const LigneExportTerminale& b = LEnt();
    StockageDefinirIndex(LignesEnt, kIndexEleveEnt, 1, false);
    StockageDefinirPartieCle(LignesEnt, kIndexEleveEnt, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirIndex(LignesEnt, kIndexServiceEnt, 1, false);
    StockageDefinirPartieCle(LignesEnt, kIndexServiceEnt, 1, &b.Service, 4, ComparerCardinal);
    // Comptee is set on header rows, so with the reversed comparison the headers come first, those
    // with errors leading, and the subject rows follow.
    StockageDefinirIndex(LignesEnt, kIndexAffichageEnt, 5, false);
    StockageDefinirPartieCle(LignesEnt, kIndexAffichageEnt, 1, &b.Comptee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(LignesEnt, kIndexAffichageEnt, 2, &b.AErreurs, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(LignesEnt, kIndexAffichageEnt, 3, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(LignesEnt, kIndexAffichageEnt, 4, &b.EnTete, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(LignesEnt, kIndexAffichageEnt, 5, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirIndex(LignesEnt, kIndexEnTetesEnt, 2, false);
    StockageDefinirPartieCle(LignesEnt, kIndexEnTetesEnt, 1, &b.EnTete, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(LignesEnt, kIndexEnTetesEnt, 2, &b.Eleve, 4, ComparerCardinal);
    // Unique: one row per pupil, header mark and subject position. The reversed header mark puts a
    // pupil's header before the subject rows, an order ExportTerminalePropagerErreurs depends on.
    StockageDefinirIndex(LignesEnt, kIndexUniqueEnt, 3, true);
    StockageDefinirPartieCle(LignesEnt, kIndexUniqueEnt, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(LignesEnt, kIndexUniqueEnt, 2, &b.EnTete, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(LignesEnt, kIndexUniqueEnt, 3, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirIndex(LignesEnt, kIndexBloquantesEnt, 5, false);
    StockageDefinirPartieCle(LignesEnt, kIndexBloquantesEnt, 1, &b.Comptee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(LignesEnt, kIndexBloquantesEnt, 2, &b.AErreursBloquantes, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(LignesEnt, kIndexBloquantesEnt, 3, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(LignesEnt, kIndexBloquantesEnt, 4, &b.EnTete, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(LignesEnt, kIndexBloquantesEnt, 5, &b.Matiere, 4, ComparerCardinal);
}

void ExportTerminaleLibererLignes() {
    if (LignesEnt) StockageLibererTable(LignesEnt);
    LignesEnt = nullptr;
    // The maps hold record numbers of the table just freed, so they go with it; left in place,
    // they would send the next computation to rows that are not there.
    CoteExportEnt = CoteEnt{};
}

TTableStockage* ExportTerminaleTableLignes() { return LignesEnt; }
LigneExportTerminale& ExportTerminaleLigneCourante() { return LEnt(); }

// A number that is no header gets a shared empty set. The reference holds until the rows are freed
// or created again.
const MatieresEnTeteExportTerminale& ExportTerminaleMatieresEnTete(uint32_t enTete) {
    static const MatieresEnTeteExportTerminale kVides;
    const auto i = CoteExportEnt.Ensembles.find(enTete);
    return i == CoteExportEnt.Ensembles.end() ? kVides : i->second;
}

bool ExportTerminaleCodesNonListes() { return CodesNonListesEnt; }

bool ExportTerminaleCodeMatiereConnu(const std::string& code) {
    if (!CodesEnt) return false;
    TPositionSauvee garde(CodesEnt);
    const std::string cle = code.substr(0, 5);
    // The search takes its key from the current-record buffer, which is why the code is written
    // there; it is not saved to the table.
    ExportTerminaleCodeCourant().Code.Affecter(cle);
    // The search stops at the first code not before the one asked: it may be another, or none.
    const uint32_t position = StockageChercherCle(CodesEnt, 1);
    // A position past the last record means that no code follows the one asked. Otherwise the
    // texts are compared, since asking "MATH" may stop on "MATHS".
    if (position == 0 || position > StockageNombreRecords(CodesEnt)) return false;
    CodeMatiereExportTerminale trouve{};
    return StockageLireRecord(CodesEnt, StockageRecordALaPosition(CodesEnt, position, 1), &trouve, sizeof trouve) &&
           trouve.Code.Texte() == cle;
}

// ---------------------------------------------------------------- computation

void CalculerLignesExportTerminale(const std::string& codeEtablissement) {
    // The old rows go before the tables are checked, so a missing classes or pupils table leaves
    // an empty row table, not the rows of an earlier run.
    ExportTerminaleCreerLignes();
    std::array<std::optional<TPositionSauvee>, 5> positions;
    size_t k = 0;
    for (TTableStockage* t : {UniteNiveaux().Table(), UniteClasses().Table(), UniteEleves().Table(), UniteMatieres().Table(),
                              UniteServices().Table()})
        if (t) positions[k++].emplace(t);
    CodesNonListesEnt = false;
    if (!UniteClasses().Table() || !UniteEleves().Table()) return;

    CalculEnt c;
    AnneeScolaire(c.Debut, c.Fin);
    c.CodeEtablissement = codeEtablissement.substr(0, 8);

    // With no class marked, the marks are made here and stay on the classes: those of the
    // final-year level if it is found, otherwise the whole walk of classes. Marks made earlier are
    // left as they are.
    if (ClassesCompterExportTerminale() == 0) {
        if (UniteNiveaux().Table() && NiveauxTrouverTerminale())
            NiveauParcourirClasses(NumeroCourant(UniteNiveaux()), RappelMarquerClasseEnt, nullptr);
        else
            ClassesParcourir(RappelMarquerClasseEnt, nullptr);
    }
    std::vector<uint32_t> classes;
    ClassesParcourir(RappelCollecterClasseEnt, &classes);
    uint32_t nombre = 0;
    // Counted on the last day, like the test in the loop below, so that the progress total matches
    // the pupils computed.
    for (uint32_t classe : classes) nombre += uint32_t(ElevesDeClasseEntreDates(classe, c.Fin, c.Fin).size());

    if (SuiviExportNotesTerminale.Affichee())
        SuiviExportNotesTerminale.Demarrer(TraduireCle("ExportNotesTerminaleCalculMoyennes"),
                                           OptionsExportNotesTerminale.Portee == 0 ? nombre : ElevesCompterExtraits());
    if (OptionsExportNotesTerminale.Portee == 0) {
        for (uint32_t classe : classes) {
            if (c.Interrompu) break;
            for (uint32_t eleve : ElevesDeClasseEntreDates(classe, c.Debut, c.Fin)) {
                // A pupil who changed class during the year can be listed in both; keeping the
                // class held on the last day means the pupil is not computed twice.
                if (LireClasseEleveALaDate(eleve, c.Fin) != classe) continue;
                TPositionSauvee pc(UniteClasses().Table()), pe(UniteEleves().Table());
                // CalculerEleveEnt and the walk over services work from the current records, so
                // both tables must stand on this class and pupil first.
                StockageAllerAuRecord(UniteClasses().Table(), classe);
                StockageAllerAuRecord(UniteEleves().Table(), eleve);
                if (!CalculerEleveEnt(c, classe)) break;
            }
        }
    } else {
        ElevesParcourirExtraits(RappelEleveExtraitEnt, &c);
    }
    // Run after an interruption too, so that the rows already made have consistent error marks.
    ExportTerminalePropagerErreurs();
}

void ExportTerminalePropagerErreurs() {
    if (!LignesEnt) return;
    TPositionSauvee garde(LignesEnt);
    std::vector<uint32_t> ordre;
    // Record numbers are gathered first, because saving a row changes keys of other indexes while
    // the walk would be under way.
    ParcourirLignesEnt(kIndexUniqueEnt, [&] { ordre.push_back(StockageNumeroRecordCourant(LignesEnt)); });
    uint8_t erreurs = 0, exporter = 0;
    for (uint32_t n : ordre) {
        if (!StockageAllerAuRecord(LignesEnt, n)) continue;
        LigneExportTerminale& l = LEnt();
        // A header comes before its pupil's rows in this order, so its flags and export choice
        // stay in the two variables until the next header.
        if (l.EnTete) {
            erreurs = l.Erreurs;
            exporter = l.Exporter;
        }
        l.AErreurs = erreurs != 0;
        // An unknown subject code alone does not block: with just that flag, AErreurs is 1 and
        // AErreursBloquantes 0; with a missing identifier as well, both are 1.
        l.AErreursBloquantes = erreurs != 0 && erreurs != kErreurCodeMatiereInconnu;
        l.Exporter = exporter;
        StockageModifierRecord(LignesEnt);
    }
}

bool ExportTerminaleAjouterCode(const std::string& code, const std::string& libelle) {
    // The lookup cuts to five characters, so "MATHS2" is refused as a duplicate when "MATHS" is
    // listed.
    if (!CodesEnt || code.empty() || ExportTerminaleCodeMatiereConnu(code)) return false;
    TPositionSauvee garde(CodesEnt);
    ExportTerminaleCodeCourant() = CodeMatiereExportTerminale{};
    ExportTerminaleCodeCourant().Code.Affecter(code.substr(0, 5));
    ExportTerminaleCodeCourant().Libelle.Affecter(libelle.substr(0, 80));
    return StockageAjouterRecord(CodesEnt);
}

std::vector<std::pair<std::string, std::string>> ExportTerminaleCodesListes() {
    std::vector<std::pair<std::string, std::string>> codes;
    if (!CodesEnt) return codes;
    TPositionSauvee garde(CodesEnt);
    for (bool ok = StockageAllerAuPremier(CodesEnt, 1); ok; ok = StockageAllerAuSuivant(CodesEnt, 1))
        codes.emplace_back(ExportTerminaleCodeCourant().Code.Texte(), ExportTerminaleCodeCourant().Libelle.Texte());
    return codes;
}

// Gives the subject itself a new code, then brings the rows into line. The code must already be
// listed and the row must be a subject row. The rows are not touched until the subject has been
// read again with the new code.
bool ExportTerminaleChangerCodeMatiere(uint32_t ligne, const std::string& code) {
    LigneExportTerminale d{};
    if (!LignesEnt || !StockageLireRecord(LignesEnt, ligne, &d, sizeof d) || d.EnTete) return false;
    const auto service = LireEnregistrement<Service>(d.Service);
    TTableStockage* tm = UniteMatieres().Table();
    if (!service || !tm || !ExportTerminaleCodeMatiereConnu(code)) return false;
    {
        TPositionSauvee garde(tm);
        if (!StockageAllerAuRecord(tm, service->Matiere) || !ModifierCodeMatiere(code.substr(0, 5))) return false;
        const auto matiere = LireEnregistrement<Matiere>(service->Matiere);
        if (!matiere || matiere->Code.Texte() != code.substr(0, 5)) return false;
    }
    TPositionSauvee garde(LignesEnt);
    std::vector<uint32_t> lignes, enTetes;
    ParcourirLignesEnt(kIndexUniqueEnt, [&] {
        // Rows are matched by the subject position taken at the computation. That number is left
        // unchanged in them, so it goes on identifying the subject within the rows.
        if (!LEnt().EnTete && LEnt().Matiere == d.Matiere) lignes.push_back(StockageNumeroRecordCourant(LignesEnt));
    });
    for (uint32_t n : lignes) {
        if (!StockageAllerAuRecord(LignesEnt, n)) continue;
        LEnt().CodeMatiere.Affecter(code.substr(0, 5));
        LEnt().Erreurs = uint8_t(LEnt().Erreurs & ~kErreurCodeMatiereInconnu);
        enTetes.push_back(LEnt().LigneEnTete);
        StockageModifierRecord(LignesEnt);
    }
    for (uint32_t t : enTetes) {
        MatieresEnTeteExportTerminale& e = CoteExportEnt.Ensembles[t];
        e.NonListees.erase(d.Matiere);
        // A header loses the flag when its last unlisted subject goes; with two unlisted subjects,
        // correcting one leaves it flagged.
        if (!e.NonListees.empty() || !StockageAllerAuRecord(LignesEnt, t)) continue;
        LEnt().Erreurs = uint8_t(LEnt().Erreurs & ~kErreurCodeMatiereInconnu);
        LEnt().AErreurs = LEnt().Erreurs != 0;
        StockageModifierRecord(LignesEnt);
    }
    CodesNonListesEnt = std::any_of(CoteExportEnt.Ensembles.begin(), CoteExportEnt.Ensembles.end(),
                                    [](const auto& e) { return !e.second.NonListees.empty(); });
    ExportTerminalePropagerErreurs();
    return true;
}

namespace {
struct ChoixClassesEnt {
    const std::set<uint32_t>* Classes = nullptr;
    std::vector<std::pair<std::string, uint32_t>> Noms;
};

bool RappelChoisirClasseEnt(void* donnees) {
    const auto& c = *static_cast<ChoixClassesEnt*>(donnees);
    const bool choisie = c.Classes->count(NumeroCourant(UniteClasses())) != 0;
    if ((ClasseCourante().ExportTerminale != 0) != choisie) ModifierExportTerminaleClasse(choisie);
    return false;
}

bool RappelNommerClasseEnt(void* donnees) {
    if (!ClasseCourante().ExportTerminale) return false;
    std::string nom;
    LireNomClasseCourante(nom);
    static_cast<ChoixClassesEnt*>(donnees)->Noms.emplace_back(nom, NumeroCourant(UniteClasses()));
    return false;
}
} // namespace

// Classes outside the set lose their mark. An empty set unmarks those walked, and the next
// computation then falls back to marking classes by itself.
void ExportTerminaleChoisirClasses(const std::set<uint32_t>& classes) {
    if (!UniteClasses().Table()) return;
    ChoixClassesEnt c;
    c.Classes = &classes;
    ClassesParcourir(RappelChoisirClasseEnt, &c);
}

std::vector<std::string> ExportTerminaleNomsClassesChoisies() {
    std::vector<std::string> noms;
    if (!UniteClasses().Table()) return noms;
    ChoixClassesEnt c;
    ClassesParcourirParNom(RappelNommerClasseEnt, &c);
    for (auto& [nom, numero] : c.Noms) noms.push_back(nom);
    return noms;
}

uint32_t ExportTerminaleEleveDeLaLigne(const LigneExportTerminale& ligne) {
    TTableStockage* te = UniteEleves().Table();
    // Turns the position back into a record number, which holds as long as the pupils' order is
    // the one the rows were computed with.
    return te && ligne.Eleve ? StockageRecordALaPosition(te, ligne.Eleve, kIndexNomElevesEnt) : 0;
}

namespace {
// The rows of the pupil of that header row rewritten by `changer`; False when it is no header row.
bool ChangerLignesEleveEnt(uint32_t enTete, const std::function<void(LigneExportTerminale&)>& changer) {
    if (!LignesEnt || enTete == 0) return false;
    TPositionSauvee garde(LignesEnt);
    if (!StockageAllerAuRecord(LignesEnt, enTete) || !LEnt().EnTete) return false;
    const uint32_t eleve = LEnt().Eleve;
    std::vector<uint32_t> lignes;
    ParcourirLignesEnt(kIndexUniqueEnt, [&] {
        if (LEnt().Eleve == eleve) lignes.push_back(StockageNumeroRecordCourant(LignesEnt));
    });
    for (uint32_t n : lignes)
        if (StockageAllerAuRecord(LignesEnt, n)) {
            changer(LEnt());
            StockageModifierRecord(LignesEnt);
        }
    return true;
}
} // namespace

bool ExportTerminaleBasculerExportEleve(uint32_t enTete) {
    std::optional<LigneExportTerminale> l(std::in_place);
    if (!LignesEnt || !StockageLireRecord(LignesEnt, enTete, &*l, sizeof *l) || !l->EnTete) return false;
    const uint8_t exporter = l->Exporter ? 0 : 1;
    const uint32_t eleve = ExportTerminaleEleveDeLaLigne(*l);
    if (eleve == 0) return false;
    ModifierExportTerminaleDeLEleve(eleve, exporter != 0);
    // Read back to confirm the change; if the pupil was not updated, the rows keep the old choice
    // and agree with the pupils table.
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
    if (!e || e->ExportTerminale != exporter) return false;
    return ChangerLignesEleveEnt(enTete, [&](LigneExportTerminale& r) { r.Exporter = exporter; });
}

bool ExportTerminaleDonnerIdentifiant(uint32_t enTete, const std::string& identifiant) {
    const std::string texte = identifiant.substr(0, 11);
    // The number goes into the rows alone; the pupils table is not written here. The flag sits on
    // the header, so the errors are passed on again afterwards, and the comma expression keeps the
    // result True.
    return ChangerLignesEleveEnt(enTete, [&](LigneExportTerminale& r) {
        r.Identifiant.Affecter(texte);
        if (r.EnTete && !texte.empty()) r.Erreurs = uint8_t(r.Erreurs & ~kErreurSansIdentifiant);
        if (r.EnTete) r.AErreurs = r.Erreurs != 0;
    }) && (ExportTerminalePropagerErreurs(), true);
}

bool ExportTerminaleLigneExportable() {
    if (!LignesEnt || StockageNumeroRecordCourant(LignesEnt) == 0) return false;
    const LigneExportTerminale& l = LEnt();
    // Judged on the current row. Forcing lets through rows whose sole error is an unknown subject
    // code; blocking errors still hold them back.
    return OptionsExportNotesTerminale.ExportForce ? l.AErreursBloquantes == 0 : l.AErreurs == 0;
}

namespace {
uint32_t CompterEnTetesEnt(uint32_t index, const std::function<bool()>& retenir) {
    uint32_t n = 0;
    if (!LignesEnt) return n;
    TPositionSauvee garde(LignesEnt);
    ParcourirLignesEnt(index, [&] {
        if (LEnt().EnTete && retenir()) ++n;
    });
    return n;
}
} // namespace

uint32_t ExportTerminaleCompterIncompletes() {
    return CompterEnTetesEnt(kIndexUniqueEnt, [] { return !ExportTerminaleLigneExportable(); });
}

uint32_t ExportTerminaleCompterExportables() {
    return CompterEnTetesEnt(kIndexUniqueEnt, [] { return ExportTerminaleLigneExportable(); });
}

uint32_t ExportTerminaleCompterElevesIncomplets() {
    uint32_t n = 0;
    if (!LignesEnt) return n;
    TPositionSauvee garde(LignesEnt);
    std::vector<uint32_t> enTetes;
    for (const auto& [eleve, enTete] : CoteExportEnt.EnTetes) enTetes.push_back(enTete);
    std::sort(enTetes.begin(), enTetes.end());
    for (uint32_t r : enTetes)
        if (StockageAllerAuRecord(LignesEnt, r) && !ExportTerminaleLigneExportable()) ++n;
    return n;
}

uint32_t ExportTerminaleCompterElevesAExporter(bool tous) {
    // With `tous` the pupil's own export choice is left aside, but the error test still applies.
    return CompterEnTetesEnt(kIndexUniqueEnt, [tous] { return ExportTerminaleLigneExportable() && (tous || LEnt().Exporter); });
}

// ---------------------------------------------------------------- file

std::string ContenuFichierExportTerminale() {
    std::string contenu;
    if (LignesEnt) {
        TPositionSauvee garde(LignesEnt);
        ParcourirLignesEnt(kIndexEleveEnt, [&] {
            const LigneExportTerminale& l = LEnt();
            // A row with an unknown code is left out even when the export is forced: forcing lets
            // the pupil's other subjects through.
            if (l.EnTete || !ExportTerminaleLigneExportable() || l.Erreurs == kErreurCodeMatiereInconnu || !l.Exporter) return;
            if (!contenu.empty()) contenu += "\r\n";
            contenu += ChampFichierEnt(l.Identifiant.Texte()) + "|" + ChampFichierEnt(l.CodeEtablissement.Texte()) + "|" +
                       ChampFichierEnt(l.NomClasse.Texte()) + "|" + ChampFichierEnt(l.CodeMatiere.Texte());
            // A row has ten fields: four of identity, then average, appraisal and class average
            // for two periods. In a year-long class the second period is empty and the row ends
            // with "|||".
            for (int p = 0; p < 2; ++p)
                contenu += "|" + NoteFichierEnt(l.MoyennesEleve[p]) + "|" + ChampFichierEnt(l.Appreciations[p].Texte()) + "|" +
                           NoteFichierEnt(l.MoyennesClasse[p]);
        });
    }
    return contenu;
}

} // namespace tvl
