/*
 * Builds the national-exam results of the pupils in level 3EME and writes them to a text file. The
 * build walks classes, then pupils, then the exam's subjects: a pupil with a missing result goes
 * to Fiches as an incomplete sheet, and a complete one gets rows and a total in
 * LignesExportBrevet. The file is written from that second table. After a correction, a sheet is
 * rebuilt through the same callbacks and its export rows are added. The callbacks share the
 * tables' current records and CtxExportBrevet, so these must be set before a walk starts, and the
 * build must precede the export.
 */
#include "marks/examens/ExportBrevet.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "basefile/EngagementEnregistrement.h"
#include "basefile/ReglagesEntete.h"
#include "basefile/FluxFichierBase.h"
#include "foundation/ComparateursCles.h"
#include "objectdb/Traduction.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/NetFile.h"
#include "recordstore/Piles.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/LignesTravail.h"
#include "tables/UniteTable.h"

namespace tvl {

// As the code below uses it, 0 leaves codes 121 and 122 out, 1 exports them and makes a missing
// one block the sheet, and 2 exports them only when they have a value.
uint8_t OptionExportHistoireGeo() { return LireParametresExamenBase().ExportHistoireGeo; }
uint8_t OptionExportOptionsQuatrieme() { return LireParametresExamenBase().ExportOptionsQuatrieme; }

void FixerOptionExportHistoireGeo(uint8_t option) { ModifierParametreExamenBase(&ParametresExamenBase::ExportHistoireGeo, option); }
void FixerOptionExportOptionsQuatrieme(uint8_t option) {
    ModifierParametreExamenBase(&ParametresExamenBase::ExportOptionsQuatrieme, option);
}

// Both sources of marks are held as replaceable functions. NoteExamen is wrapped because the
// underlying call hands its mark back through a parameter; starting from kNoteSansValeur means
// that a call which writes nothing reads as no value.
MoyennesExportBrevet::MoyennesExportBrevet()
    : Moyenne(MoyenneAnneeEleveMetaMatiere), NoteExamen([](uint32_t metaMatiere, uint32_t classe) {
          TNote note = kNoteSansValeur;
          NoteExamenEleveMetaMatiere(metaMatiere, note, classe);
          return note;
      }) {}
// Moyenne decides whether a sheet is complete, while NoteExamen supplies the exported value. The
// two can differ, which is why the total checks again for missing rows.
MoyennesExportBrevet MoyennesExport;

namespace {

TTableStockage* LignesExportBrevet = nullptr;
TTableStockage* Fiches = nullptr;
LongSet Corrigees{};

// These accessors return the table's current record itself, not a copy. Searches, moves and
// additions work through it, so values needed afterwards must be copied first.
LigneExportBrevet& L_ExportBrevet() { return EnregistrementCourant<LigneExportBrevet>(LignesExportBrevet); }
FicheIncompleteBrevet& F_ExportBrevet() { return EnregistrementCourant<FicheIncompleteBrevet>(Fiches); }
TTableStockage* TE_ExportBrevet() { return UniteEleves().Table(); }

constexpr TNote kDixPoints = kNoteDix;

// ---------------------------------------------------------------- tables

void DefinirLignes() {
    if (LignesExportBrevet) StockageLibererTable(LignesExportBrevet);
    LignesExportBrevet = nullptr;
    StockageCreerTable(LignesExportBrevet, 0, sizeof(LigneExportBrevet), 5);
    // The key parts are described by the addresses of fields in the current record, so the table
    // must exist before this reference is taken.
    const LigneExportBrevet& b = L_ExportBrevet();
    StockageDefinirIndex(LignesExportBrevet, 1, 3, true);
    StockageDefinirPartieCle(LignesExportBrevet, 1, 1, &b.Identifiant, sizeof b.Identifiant, ComparerChaineCourte);
    StockageDefinirPartieCle(LignesExportBrevet, 1, 2, &b.Total, 1, ComparerOctet);
    StockageDefinirPartieCle(LignesExportBrevet, 1, 3, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirIndex(LignesExportBrevet, 2, 2, false);
    StockageDefinirPartieCle(LignesExportBrevet, 2, 1, &b.Total, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(LignesExportBrevet, 2, 2, &b.Identifiant, sizeof b.Identifiant, ComparerChaineCourte);
    StockageDefinirIndex(LignesExportBrevet, 3, 5, false);
    StockageDefinirPartieCle(LignesExportBrevet, 3, 1, &b.Affichee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(LignesExportBrevet, 3, 2, &b.Exclue, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(LignesExportBrevet, 3, 3, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(LignesExportBrevet, 3, 4, &b.Total, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(LignesExportBrevet, 3, 5, &b.Code, sizeof b.Code, ComparerChaineCourte);
    StockageDefinirIndex(LignesExportBrevet, 4, 2, false);
    StockageDefinirPartieCle(LignesExportBrevet, 4, 1, &b.Affichee, 1, ComparerOctet);
    StockageDefinirPartieCle(LignesExportBrevet, 4, 2, &b.Total, 1, ComparerOctet);
    StockageDefinirIndex(LignesExportBrevet, 5, 2, false);
    StockageDefinirPartieCle(LignesExportBrevet, 5, 1, &b.Identifiant, sizeof b.Identifiant, ComparerChaineCourte);
    StockageDefinirPartieCle(LignesExportBrevet, 5, 2, &b.Manquante, 1, ComparerOctet);
}

// Index 1 finds a pupil's head row, index 2 groups his rows whether shown or not, and index 3 is
// the screen's order. Since a head row has Matiere 0, it comes before its subjects; ordinary
// subjects follow, then the B2I row, then the A2 row.
void DefinirFiches() {
    if (Fiches) StockageLibererTable(Fiches);
    Fiches = nullptr;
    StockageCreerTable(Fiches, 0, sizeof(FicheIncompleteBrevet), 3);
    const FicheIncompleteBrevet& b = F_ExportBrevet();
    StockageDefinirIndex(Fiches, 1, 3, true);
    StockageDefinirPartieCle(Fiches, 1, 1, &b.Affichee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(Fiches, 1, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(Fiches, 1, 3, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirIndex(Fiches, 2, 2, false);
    StockageDefinirPartieCle(Fiches, 2, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(Fiches, 2, 2, &b.Matiere, 4, ComparerCardinal);
    StockageDefinirIndex(Fiches, 3, 5, false);
    StockageDefinirPartieCle(Fiches, 3, 1, &b.Affichee, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(Fiches, 3, 2, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirPartieCle(Fiches, 3, 3, &b.LigneA2, 1, ComparerOctet);
    StockageDefinirPartieCle(Fiches, 3, 4, &b.LigneB2I, 1, ComparerOctet);
    StockageDefinirPartieCle(Fiches, 3, 5, &b.Matiere, 4, ComparerCardinal);
}

// ---------------------------------------------------------------- the current pupil's sheet

// The pupil, his class and his exam while a sheet is built.
struct ContexteExportBrevet {
    uint32_t Eleve = 0;    // position in the pupils' index 2
    uint32_t Classe = 0;
    uint32_t Examen = 0;
    std::string Identifiant;
    // The counted lines' points summed whole, as the sheet and the recap sum them: a line above
    // 255.99 points is not cut to a mark's limit.
    TNoteCumul Points = 0;
};
ContexteExportBrevet CtxExportBrevet;

RelationExamenMetaMatiere& R_ExportBrevet() { return RelationExamenMetaMatiereCourante(); }
std::string CodeRelation() { return R_ExportBrevet().Code.Texte(); }
bool Derogation() { return EleveCourant().DrapeauExamen != 0; }
bool EstHistoireGeo(const std::string& code) { return code == "121" || code == "122"; }

// An empty mark is missing in every case. kNoteNonNote is missing too unless the subject admits
// it, but three cases let it through first: a pupil with DrapeauExamen set, codes 110 and 111
// under an exam with the professional discovery option, and code 113.
bool NoteManquanteRelationBrevet() {
    const TNote m = MoyennesExport.Moyenne(R_ExportBrevet().MetaMatiere, CtxExportBrevet.Classe);
    const bool vide = !NoteEstRenseignee(m);
    const std::string code = CodeRelation();
    if (Derogation()) return vide;
    if ((code == "110" || code == "111") && ExamenScolaireEstAvecDecouverteProfessionnelle(CtxExportBrevet.Examen)) return vide;
    if (code == "113") return vide;
    return vide || (m == kNoteNonNote && !RelationExamenMetaMatiereAdmetNonNote());
}

// Serves as an existence test: it returns true on a missing result, and the walk's own result then
// tells ConstruireFiche which way to go.
bool RelationBrevetManquante(void*) {
    const std::string code = CodeRelation();
    // Codes 114 and 115 have no mark; they are judged by an evaluation stored with the pupil,
    // where 0 means none.
    if (code == "114") return LireEvaluationB2IEleveCourant() == 0;
    if (code == "115") return !ExamenScolaireEstSciencesPhysiques(CtxExportBrevet.Examen) && LireEvaluationA2EleveCourant() == 0;
    if (EstHistoireGeo(code) && OptionExportHistoireGeo() != 1) return false;
    if (OptionExportOptionsQuatrieme() && !ExamenScolaireEstAvecGrecOuDP3(CtxExportBrevet.Examen) && (code == "113" || R_ExportBrevet().Facultative))
        return !Derogation();
    return NoteManquanteRelationBrevet();
}

// Called with a subject of the exam current; adds its export row and its share of the points. It
// returns false throughout, so a subject left out does not cut the walk short.
bool AjouterLigneExportBrevet(void*) {
    const std::string code = CodeRelation();
    if (EstHistoireGeo(code) && OptionExportHistoireGeo() == 0) return false;
    if (code == "115" && ExamenScolaireEstSciencesPhysiques(CtxExportBrevet.Examen)) return false;
    // The record still holds the previous row. Clearing it keeps old values out of the fields not
    // set here, such as Total, Affichee and Exclue.
    std::memset(&L_ExportBrevet(), 0, sizeof(LigneExportBrevet));
    LigneExportBrevet& l = L_ExportBrevet();
    l.Identifiant.Affecter(CtxExportBrevet.Identifiant);
    l.Eleve = CtxExportBrevet.Eleve;
    l.MetaMatiere = R_ExportBrevet().MetaMatiere;
    l.Code.Affecter(code);
    if (code == "114") {
        l.EvaluationB2I = LireEvaluationB2IEleveCourant();
        l.Manquante = l.EvaluationB2I == 0;
    } else if (code == "115") {
        l.EvaluationA2 = LireEvaluationA2EleveCourant();
        l.Manquante = l.EvaluationA2 == 0;
    } else {
        const TNote m = MoyennesExport.NoteExamen(R_ExportBrevet().MetaMatiere, CtxExportBrevet.Classe);
        uint32_t valeur = m;
        // An optional subject counts for its excess over 10.00, without its coefficient: 12.50
        // gives 2.50, and 9.00 gives 0. Codes that are not numbers pass through unchanged, so that
        // they can be recognised below.
        if (R_ExportBrevet().Facultative && !R_ExportBrevet().HorsTotal) {
            // Only the points above 10.00 count.
            if (NoteEstNumerique(m)) valeur = m > kDixPoints ? NoteEcart(m, kDixPoints) : 0;
        } else if (NoteEstNumerique(m) && R_ExportBrevet().Coefficient != kNoteUn) {
            // 15.00 with a coefficient of 2 becomes 30.00. The product is kept in 32 bits because
            // a mark stops at 255.99.
            valeur = NoteCumulMultiplier(m, R_ExportBrevet().Coefficient);
        }
        l.Valeur = valeur;
        l.Manquante = valeur == kNoteSansValeur || valeur == kNoteSansValeurEncore ||
                      (valeur == kNoteNonNote && !RelationExamenMetaMatiereAdmetNonNote());
        // Under option 2 a history-geography row without a value is dropped before it is stored,
        // so it cannot exclude the sheet.
        if (l.Manquante && EstHistoireGeo(code) && OptionExportHistoireGeo() == 2) return false;
    }
    const bool horsTotal = R_ExportBrevet().HorsTotal != 0;
    const uint32_t valeur = l.Valeur;
    // The size is tested first because the cast keeps 16 bits: 256.00 points are 65536 and would
    // be cut to 0. At or below 0xFFFF the value may be a code, and codes are not summed.
    const bool points = valeur > 0xFFFF || NoteEstNumerique(TNote(valeur));
    // The points are added only once the row has been stored, so the total matches the rows in the
    // table. A subject with HorsTotal set keeps its row but adds nothing.
    if (StockageAjouterRecord(LignesExportBrevet) && !horsTotal && points)
        CtxExportBrevet.Points = NoteCumulAdditionner(CtxExportBrevet.Points, valeur);
    return false;
}

// Must run after all the pupil's subject rows: it stores their sum and looks among them for a
// missing one. If there is one, the total and the subject rows are all marked Exclue.
void AjouterTotalExportBrevet() {
    std::memset(&L_ExportBrevet(), 0, sizeof(LigneExportBrevet));
    L_ExportBrevet().Identifiant.Affecter(CtxExportBrevet.Identifiant);
    L_ExportBrevet().Manquante = 1;
    StockageChercherCle(LignesExportBrevet, 5);
    // Status 1 is an exact match, here on the identifier with Manquante at 1. The record is
    // cleared again afterwards because the search used it.
    const bool trouvee = StockageStatut == 1;
    std::memset(&L_ExportBrevet(), 0, sizeof(LigneExportBrevet));
    LigneExportBrevet& l = L_ExportBrevet();
    l.Identifiant.Affecter(CtxExportBrevet.Identifiant);
    l.Eleve = CtxExportBrevet.Eleve;
    l.Code.Affecter("TOT");
    l.Total = 1;
    l.Affichee = 1;
    l.Manquante = trouvee;
    l.Exclue = trouvee;
    l.Valeur = CtxExportBrevet.Points;
    StockageAjouterRecord(LignesExportBrevet);
    if (!trouvee) return;
    // A missing row: the pupil's whole sheet stays out of the file.
    TPositionSauvee position(LignesExportBrevet);
    const std::string identifiant = CtxExportBrevet.Identifiant;
    std::memset(&L_ExportBrevet(), 0, sizeof(LigneExportBrevet));
    L_ExportBrevet().Identifiant.Affecter(identifiant);
    // With Total at 0 and an empty code, the key sorts ahead of the pupil's rows, so the search
    // lands on the first of them. A positive status other than 1 is accepted for that reason, and
    // the loop stops at the next identifier.
    StockageChercherCle(LignesExportBrevet, 1);
    for (bool ok = StockageStatut > 0; ok && L_ExportBrevet().Identifiant.Texte() == identifiant; ok = StockageAllerAuSuivant(LignesExportBrevet, 1)) {
        if (L_ExportBrevet().Exclue) continue;
        // Exclue is not part of index 1, so rewriting the row does not disturb the walk along that
        // index. The total row already has it and is passed over.
        L_ExportBrevet().Exclue = 1;
        StockageModifierRecord(LignesExportBrevet);
    }
}

// Gives the position in index 2, or 0 when there is no reference subject. Head rows also hold 0
// there, which is what AllerALaTete searches for.
uint32_t PositionMetaMatiere(uint32_t metaMatiere) {
    TTableStockage* t = UniteMetaMatieres().Table();
    return t && metaMatiere ? StockagePositionDuRecord(t, metaMatiere, 2) : 0;
}

// The pupil's head row made current; False when he has none.
bool AllerALaTete(uint32_t eleve) {
    std::memset(&F_ExportBrevet(), 0, sizeof(FicheIncompleteBrevet));
    F_ExportBrevet().Affichee = 1;
    F_ExportBrevet().Eleve = eleve;
    StockageChercherCle(Fiches, 1);
    return StockageStatut == 1;
}

// Once a sheet is incomplete, its subjects are listed whether missing or not, and each row says
// which it is. The rows start folded, with Affichee at 0; the head row is the visible one.
bool AjouterLigneFicheIncomplete(void*) {
    const std::string code = CodeRelation();
    if (EstHistoireGeo(code) && OptionExportHistoireGeo() != 1) return false;
    if (code == "115" && ExamenScolaireEstSciencesPhysiques(CtxExportBrevet.Examen)) return false;
    std::memset(&F_ExportBrevet(), 0, sizeof(FicheIncompleteBrevet));
    FicheIncompleteBrevet& f = F_ExportBrevet();
    f.Identifiant.Affecter(CtxExportBrevet.Identifiant);
    f.Examen = CtxExportBrevet.Examen;
    f.Eleve = CtxExportBrevet.Eleve;
    f.Matiere = PositionMetaMatiere(R_ExportBrevet().MetaMatiere);
    f.LigneMatiere = 1;
    if (code == "114") {
        f.LigneB2I = 1;
        f.EvaluationB2I = LireEvaluationB2IEleveCourant();
        f.Manquante = f.EvaluationB2I == 0;
    } else if (code == "115") {
        f.LigneA2 = 1;
        f.EvaluationA2 = LireEvaluationA2EleveCourant();
        f.Manquante = f.EvaluationA2 == 0;
    } else {
        f.Note = MoyennesExport.Moyenne(R_ExportBrevet().MetaMatiere, CtxExportBrevet.Classe);
        f.Manquante = NoteManquanteRelationBrevet();
    }
    StockageAjouterRecord(Fiches);
    // The first subject stored creates the head row and later ones find it. A head already added
    // for want of an identifier is found too and becomes Manquante.
    if (AllerALaTete(CtxExportBrevet.Eleve)) {
        F_ExportBrevet().Manquante = 1;
        StockageModifierRecord(Fiches);
    } else {
        std::memset(&F_ExportBrevet(), 0, sizeof(FicheIncompleteBrevet));
        F_ExportBrevet().Identifiant.Affecter(CtxExportBrevet.Identifiant);
        F_ExportBrevet().Examen = CtxExportBrevet.Examen;
        F_ExportBrevet().Eleve = CtxExportBrevet.Eleve;
        F_ExportBrevet().Affichee = 1;
        F_ExportBrevet().Manquante = 1;
        F_ExportBrevet().Classe = CtxExportBrevet.Classe;
        StockageAjouterRecord(Fiches);
    }
    return false;
}

// Adds a head row without Manquante, for a pupil who lacks an identifier or an exam.
// RecalculerFicheApresIdentifiant depends on that difference to know that the identifier was the
// only obstacle.
void AjouterTete() {
    std::memset(&F_ExportBrevet(), 0, sizeof(FicheIncompleteBrevet));
    F_ExportBrevet().Identifiant.Affecter(CtxExportBrevet.Identifiant);
    F_ExportBrevet().Examen = CtxExportBrevet.Examen;
    F_ExportBrevet().Eleve = CtxExportBrevet.Eleve;
    F_ExportBrevet().Affichee = 1;
    F_ExportBrevet().Classe = CtxExportBrevet.Classe;
    StockageAjouterRecord(Fiches);
}

// The export rows and the total of the pupil, the exam current.
void AjouterLignesExportees() {
    ExamenScolaireParcourirMetaMatieres(AjouterLigneExportBrevet, nullptr);
    AjouterTotalExportBrevet();
}

// The current pupil's sheet, in the current class.
void ConstruireFiche() {
    const Eleve& e = EleveCourant();
    // The tables hold the pupil's position in index 2, not his record number; the screen functions
    // convert it back.
    CtxExportBrevet.Eleve = StockagePositionDuRecord(TE_ExportBrevet(), StockageNumeroRecordCourant(TE_ExportBrevet()), 2);
    CtxExportBrevet.Classe = NumeroCourant(UniteClasses());
    CtxExportBrevet.Examen = e.ExamenScolaire;
    CtxExportBrevet.Identifiant = e.NumeroNational.Texte();
    CtxExportBrevet.Points = 0;
    bool exportable = true;
    if (CtxExportBrevet.Identifiant.empty() || CtxExportBrevet.Examen == 0) {
        AjouterTete();
        exportable = false;
    }
    if (CtxExportBrevet.Examen != 0 && UniteExamensScolaires().Table()) {
        // The subject walks work on the current exam, so it is made current here and the earlier
        // one comes back at the end of the block.
        TPositionSauvee position(UniteExamensScolaires().Table());
        if (StockageAllerAuRecord(UniteExamensScolaires().Table(), CtxExportBrevet.Examen)) {
            if (ExamenScolaireParcourirMetaMatieres(RelationBrevetManquante, nullptr))
                ExamenScolaireParcourirMetaMatieres(AjouterLigneFicheIncomplete, nullptr);
            else if (exportable)
                AjouterLignesExportees();
        }
    }
}

bool ConstruireEleve(void*) {
    // A pupil who changed class is built once, under his class of the school year.
    if (EleveCourantEstDansClasseCourante()) ConstruireFiche();
    return false;
}

bool ConstruireClasse(void*) {
    const double debut = PremiereDateAnneeRelations();
    // Dates are counted in days, so the period covers 365 of them: from 1 September it reaches 31
    // August when no leap day falls between.
    ClasseParcourirEleves(ConstruireEleve, nullptr, false, debut, debut + 364);
    return false;
}

// Returns 0 when there is no level with that label, and the build then stops with both tables
// empty.
uint32_t NiveauTroisieme() {
    if (!UniteNiveaux().Table()) return 0;
    TPositionSauvee position(UniteNiveaux().Table());
    return NiveauTrouverParLibelle("3EME") ? NumeroCourant(UniteNiveaux()) : 0;
}

// ---------------------------------------------------------------- the file

// "00.00" below 100 points, "000.00" from 100, cut to 6 characters.
std::string TexteTotal(TNoteCumul points) {
    char texte[32];
    std::snprintf(texte, sizeof texte, NoteCumulUnites(points) >= 100 ? "%03u.%02u" : "%02u.%02u",
                  unsigned(NoteCumulUnites(points)), unsigned(NoteCumulCentiemes(points)));
    return std::string(texte).substr(0, 6);
}

// The order of the cases matters: a total is formatted before the codes are looked at, and a value
// above 0xFFFF is taken as points before it could be cut to a mark. A comma becomes a point
// whichever case produced the text.
std::string TexteValeurExportBrevet(const LigneExportBrevet& l) {
    std::string texte;
    const std::string code = l.Code.Texte();
    if (l.Total)
        texte = TexteTotal(l.Valeur);
    else if (code == "114")
        texte = CodeEvaluationB2I(l.EvaluationB2I);
    else if (code == "115")
        texte = CodeEvaluationA2(l.EvaluationA2);
    else if (l.Valeur > 0xFFFF)
        texte = TexteTotal(l.Valeur);
    else
        texte = NoteEnTexte(TNote(l.Valeur), true, true).substr(0, 5);
    const size_t virgule = texte.find(',');
    if (virgule != std::string::npos) texte[virgule] = '.';
    return texte;
}

// An excluded row is never written. The two no-value codes keep a row out, while kNoteNonNote does
// not, since a subject may admit it.
bool LigneEcrite(const LigneExportBrevet& l) {
    if (l.Exclue) return false;
    const std::string code = l.Code.Texte();
    if (!l.Total && code == "114" && l.EvaluationB2I != 0) return true;
    if (!l.Total && code == "115" && l.EvaluationA2 != 0) return true;
    return l.Valeur != kNoteSansValeur && l.Valeur != kNoteSansValeurEncore;
}

// The whole file's bytes: every character as the single byte the base holds.
std::string ContenuFichier(int32_t& totaux) {
    std::string contenu;
    totaux = 0;
    if (!LignesExportBrevet) return contenu;
    TPositionSauvee position(LignesExportBrevet);
    for (bool ok = StockageAllerAuPremier(LignesExportBrevet, 1); ok; ok = StockageAllerAuSuivant(LignesExportBrevet, 1)) {
        const LigneExportBrevet& l = L_ExportBrevet();
        if (!LigneEcrite(l)) continue;
        contenu += l.Identifiant.Texte() + "|" + l.Code.Texte() + "|" + TexteValeurExportBrevet(l) + "|\r\n";
        if (l.Total) ++totaux;
    }
    return contenu;
}

void MessageExportBrevet(const std::string& cle) { ControlesDonnees.AfficherMessage(TraduireCle(cle), std::string()); }

} // namespace

std::string TexteValeurLigneExportBrevet(const LigneExportBrevet& ligne) { return TexteValeurExportBrevet(ligne); }

// ---------------------------------------------------------------- build

void ConstruireExportBrevet() {
    DefinirLignes();
    DefinirFiches();
    const uint32_t niveau = NiveauTroisieme();
    if (niveau == 0 || !UniteClasses().Table() || !TE_ExportBrevet()) return;
    TPositionSauvee pc(UniteClasses().Table()), pe(TE_ExportBrevet());
    NiveauParcourirClasses(niveau, ConstruireClasse, nullptr);
}

// Returns the number of pupils written, or -1 after showing an error. The content is complete
// before the file is touched.
int32_t ExporterBrevetVersFichier(const std::string& nomFichier) {
    int32_t totaux = 0;
    const std::string contenu = ContenuFichier(totaux);
    switch (EcrireFichierEnRemplacement(nomFichier, contenu)) {
    case EcritureRemplacement::CreationImpossible: MessageExportBrevet("TvlIDNBErreurCreation"); return -1;
    case EcritureRemplacement::EcritureImpossible: MessageExportBrevet("TvlIDNBErreurEcriture"); return -1;
    case EcritureRemplacement::Reussie: break;
    }
    MessageExportBrevet(TraduireCle("TvlIDNBExportAReussi") + "\r" + TraduireCle("TvlIDNBMessageApresExport1") + " " +
            std::to_string(totaux) + " " + TraduireCle("TvlIDNBMessageApresExport2"));
    return totaux;
}

// ---------------------------------------------------------------- corrections

namespace {
// The current head row's pupil and exam made current; False when the pupil is gone.
bool AllerAuxDonneesDeLaTete(const FicheIncompleteBrevet& tete) {
    if (!TE_ExportBrevet() || !StockageAllerALaPosition(TE_ExportBrevet(), 2, tete.Eleve)) return false;
    CtxExportBrevet.Eleve = tete.Eleve;
    CtxExportBrevet.Classe = tete.Classe;
    CtxExportBrevet.Examen = EleveCourant().ExamenScolaire;
    CtxExportBrevet.Identifiant = EleveCourant().NumeroNational.Texte();
    return true;
}
} // namespace

// Works on the current head row after the pupil's exam has changed. If results are still missing,
// his subject rows are added for the new exam; otherwise he gets export rows, provided the head
// has an identifier.
void RecalculerFicheApresSerie() {
    if (!Fiches || !LignesExportBrevet || StockageNumeroRecordCourant(Fiches) == 0) return;
    // Both the row and its number are taken before anything is added, because new rows in Fiches
    // replace the current record.
    const FicheIncompleteBrevet tete = F_ExportBrevet();
    const uint32_t numeroTete = StockageNumeroRecordCourant(Fiches);
    TPositionSauvee pe(TE_ExportBrevet()), pc(UniteClasses().Table()), px(UniteExamensScolaires().Table()), pf(Fiches);
    if (!AllerAuxDonneesDeLaTete(tete) || CtxExportBrevet.Examen == 0) return;
    if (!StockageAllerAuRecord(UniteExamensScolaires().Table(), CtxExportBrevet.Examen)) return;
    CtxExportBrevet.Points = 0;
    if (ExamenScolaireParcourirMetaMatieres(RelationBrevetManquante, nullptr)) {
        ExamenScolaireParcourirMetaMatieres(AjouterLigneFicheIncomplete, nullptr);
    } else if (tete.Identifiant.Longueur != 0) {
        StockageAllerAuRecord(UniteClasses().Table(), tete.Classe);
        // The head row stays in the table for now; its number is noted so that
        // SupprimerFichesCorrigees can remove it later.
        LongSetAjouter(numeroTete, Corrigees);
        AjouterLignesExportees();
    }
}

void RecalculerFicheApresIdentifiant() {
    if (!Fiches || !LignesExportBrevet || StockageNumeroRecordCourant(Fiches) == 0) return;
    const FicheIncompleteBrevet tete = F_ExportBrevet();
    // Without an exam, or with a result still missing, the new identifier is not enough to export
    // the pupil, and nothing changes.
    if (tete.Examen == 0 || tete.Manquante) return;
    LongSetAjouter(StockageNumeroRecordCourant(Fiches), Corrigees);
    TPositionSauvee pe(TE_ExportBrevet()), pc(UniteClasses().Table()), px(UniteExamensScolaires().Table()), pf(Fiches);
    if (!AllerAuxDonneesDeLaTete(tete)) return;
    // Here the head row's exam takes the place of the one just read from the pupil.
    CtxExportBrevet.Examen = tete.Examen;
    if (!StockageAllerAuRecord(UniteExamensScolaires().Table(), CtxExportBrevet.Examen)) return;
    StockageAllerAuRecord(UniteClasses().Table(), tete.Classe);
    CtxExportBrevet.Points = 0;
    AjouterLignesExportees();
}

// Folds or unfolds the subject rows of the current head; on a subject row it does nothing. The
// numbers are collected first, so the walk is over before any row is rewritten. Each row is
// flipped from its own state.
void BasculerDetailFicheIncomplete() {
    if (!Fiches || StockageNumeroRecordCourant(Fiches) == 0 || F_ExportBrevet().LigneMatiere) return;
    const uint32_t eleve = F_ExportBrevet().Eleve;
    std::vector<uint32_t> lignes;
    {
        TPositionSauvee position(Fiches);
        for (bool ok = StockageAllerAuPremier(Fiches, 2); ok; ok = StockageAllerAuSuivant(Fiches, 2))
            if (F_ExportBrevet().Eleve == eleve && F_ExportBrevet().LigneMatiere) lignes.push_back(StockageNumeroRecordCourant(Fiches));
    }
    TPositionSauvee position(Fiches);
    for (uint32_t n : lignes)
        if (StockageAllerAuRecord(Fiches, n)) {
            F_ExportBrevet().Affichee = F_ExportBrevet().Affichee ? 0 : 1;
            StockageModifierRecord(Fiches);
        }
}

// The same folding for an exported pupil, starting from his total. That row is his last in index
// 1, so stepping back meets his subjects until the identifier changes or the table begins.
void BasculerDetailFicheExportee() {
    if (!LignesExportBrevet || StockageNumeroRecordCourant(LignesExportBrevet) == 0 || !L_ExportBrevet().Total) return;
    const std::string identifiant = L_ExportBrevet().Identifiant.Texte();
    std::vector<uint32_t> lignes;
    {
        TPositionSauvee position(LignesExportBrevet);
        StockageAllerAuRecord(LignesExportBrevet, StockageNumeroRecordCourant(LignesExportBrevet));
        for (bool ok = StockageAllerAuPrecedent(LignesExportBrevet, 1); ok && L_ExportBrevet().Identifiant.Texte() == identifiant;
             ok = StockageAllerAuPrecedent(LignesExportBrevet, 1))
            lignes.push_back(StockageNumeroRecordCourant(LignesExportBrevet));
    }
    TPositionSauvee position(LignesExportBrevet);
    for (uint32_t n : lignes)
        if (StockageAllerAuRecord(LignesExportBrevet, n)) {
            L_ExportBrevet().Affichee = L_ExportBrevet().Affichee ? 0 : 1;
            StockageModifierRecord(LignesExportBrevet);
        }
}

// ---------------------------------------------------------------- counts and walks

uint32_t NombreFichesBrevetCompletes() {
    if (!LignesExportBrevet) return 0;
    TPositionSauvee position(LignesExportBrevet);
    // The total rows come first in index 2: their count is the first subject row's position less 1.
    uint32_t n = 0;
    bool ok = StockageAllerAuPremier(LignesExportBrevet, 2);
    for (; ok && L_ExportBrevet().Total; ok = StockageAllerAuSuivant(LignesExportBrevet, 2)) ++n;
    return ok ? n : 0;
}

uint32_t NombreFichesBrevetExclues() {
    if (!LignesExportBrevet) return 0;
    uint32_t n = 0;
    ParcourirNumeros(LignesExportBrevet, [&] {
        n += L_ExportBrevet().Total && L_ExportBrevet().Exclue;
        return false;
    });
    return n;
}

// Counts head rows, one per pupil. Corrected sheets stay in the count until
// SupprimerFichesCorrigees has run.
uint32_t NombreFichesBrevetIncompletes() {
    if (!Fiches) return 0;
    uint32_t n = 0;
    ParcourirNumeros(Fiches, [&] {
        n += !F_ExportBrevet().LigneMatiere;
        return false;
    });
    return n;
}

// Searches index 2 for the pupil's total and leaves it current when found. The identifier is cut
// to 13 characters before the search. On failure the last row of index 4 becomes current, a
// displayed total if there is one, so the current row moves even when the result is false.
bool ChercherFicheExportee(const std::string& identifiant) {
    if (!LignesExportBrevet) return false;
    std::memset(&L_ExportBrevet(), 0, sizeof(LigneExportBrevet));
    L_ExportBrevet().Total = 1;
    L_ExportBrevet().Identifiant.Affecter(identifiant.substr(0, 13));
    StockageChercherCle(LignesExportBrevet, 2);
    if (StockageStatut == 1) return true;
    StockageAllerAuDernier(LignesExportBrevet, 4);
    return false;
}

TTableStockage* TableLignesExportBrevet() { return LignesExportBrevet; }
TTableStockage* TableFichesIncompletes() { return Fiches; }
LigneExportBrevet& LigneExportBrevetCourante() { return L_ExportBrevet(); }
FicheIncompleteBrevet& FicheIncompleteCourante() { return F_ExportBrevet(); }
// Hands out the set itself, so a caller that changes it changes what SupprimerFichesCorrigees will
// delete.
LongSet& FichesCorrigees() { return Corrigees; }

bool LignesExportBrevetParcourir(RappelExportBrevet rappel, void* donnees) {
    return ParcourirNumeros(LignesExportBrevet, [&] { return rappel(donnees); });
}
bool FichesIncompletesParcourir(RappelExportBrevet rappel, void* donnees) {
    return ParcourirNumeros(Fiches, [&] { return rappel(donnees); });
}

uint32_t LignesExportBrevetCompterAffichees() {
    uint32_t n = 0;
    ParcourirNumeros(LignesExportBrevet, [&] {
        n += L_ExportBrevet().Affichee;
        return false;
    });
    return n;
}

uint32_t FichesIncompletesCompterAffichees() {
    uint32_t n = 0;
    ParcourirNumeros(Fiches, [&] {
        n += F_ExportBrevet().Affichee;
        return false;
    });
    return n;
}

// The pointer is cleared after the release, so a second call does nothing and the functions that
// test it see that there is no table.
void LignesExportBrevetLiberer() {
    if (LignesExportBrevet) StockageLibererTable(LignesExportBrevet);
    LignesExportBrevet = nullptr;
}

void FichesIncompletesLiberer() {
    if (Fiches) StockageLibererTable(Fiches);
    Fiches = nullptr;
}

// ---------------------------------------------------------------- the screen's values

std::vector<FicheBrevetLue> FichesIncompletesAffichees() {
    std::vector<FicheBrevetLue> fiches;
    for (const LigneTravail<FicheIncompleteBrevet>& l : LireLignesTravail<FicheIncompleteBrevet>(Fiches, 3)) {
        if (!l.Ligne.Affichee) break;
        FicheBrevetLue f;
        f.Numero = l.Numero;
        f.Fiche = l.Ligne;
        f.Eleve = NumeroALaPositionTravail(TE_ExportBrevet(), 2, l.Ligne.Eleve);
        if (l.Ligne.LigneMatiere) f.MetaMatiere = NumeroALaPositionTravail(UniteMetaMatieres().Table(), 2, l.Ligne.Matiere);
        fiches.push_back(f);
    }
    return fiches;
}

std::vector<LigneBrevetLue> LignesExportBrevetAffichees() {
    std::vector<LigneBrevetLue> lignes;
    for (const LigneTravail<LigneExportBrevet>& l : LireLignesTravail<LigneExportBrevet>(LignesExportBrevet, 3)) {
        if (!l.Ligne.Affichee) break;
        lignes.push_back({l.Numero, NumeroALaPositionTravail(TE_ExportBrevet(), 2, l.Ligne.Eleve), l.Ligne});
    }
    return lignes;
}

// The version without arguments acts on the current row, so the numbered row is made current
// first. False means that it could not be.
bool BasculerDetailFicheIncomplete(uint32_t numero) {
    if (!PlacerLigneTravail(Fiches, numero)) return false;
    BasculerDetailFicheIncomplete();
    return true;
}

bool BasculerDetailFicheExportee(uint32_t numero) {
    if (!PlacerLigneTravail(LignesExportBrevet, numero)) return false;
    BasculerDetailFicheExportee();
    return true;
}

// Stores the exam in the head row and then recomputes. The recomputation takes the exam from the
// pupil's record, so that record must already hold the new one.
bool RecalculerFicheApresSerie(uint32_t numero, uint32_t examen) {
    if (!ModifierLigneTravail<FicheIncompleteBrevet>(Fiches, numero, [&](FicheIncompleteBrevet& f) { f.Examen = examen; })) return false;
    if (!PlacerLigneTravail(Fiches, numero)) return false;
    RecalculerFicheApresSerie();
    return true;
}

// The identifier stored here, cut to 13 characters, is the head row's. The export rows take theirs
// from the pupil's record, which must be updated beforehand.
bool RecalculerFicheApresIdentifiant(uint32_t numero, const std::string& identifiant) {
    if (!ModifierLigneTravail<FicheIncompleteBrevet>(Fiches, numero,
                                                      [&](FicheIncompleteBrevet& f) { f.Identifiant.Affecter(identifiant.substr(0, 13)); }))
        return false;
    if (!PlacerLigneTravail(Fiches, numero)) return false;
    RecalculerFicheApresIdentifiant();
    return true;
}

// The set is numbered from 1 to Nombre. Emptying it afterwards keeps a later call from deleting by
// numbers already used.
void SupprimerFichesCorrigees() {
    for (uint32_t i = 1; i <= Corrigees.Nombre; ++i) SupprimerLigneTravail(Fiches, Corrigees[i]);
    LongSetVider(Corrigees);
}

// Sets the pointers to null without releasing anything, so it belongs before the first build. To
// drop existing tables, use FinaliserExportBrevet.
void InitialiserExportBrevet() {
    LignesExportBrevet = nullptr;
    Fiches = nullptr;
    LongSetInitialiser(Corrigees);
}

void FinaliserExportBrevet() {
    LignesExportBrevetLiberer();
    FichesIncompletesLiberer();
    LongSetLiberer(Corrigees);
}

} // namespace tvl
