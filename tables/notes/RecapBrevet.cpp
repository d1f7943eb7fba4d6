/*
 * Keeps a working table with one row per pupil and fills its columns from the pupil, class, exam,
 * subject and exam-information records. A build walks the classes to add the rows, then sets the
 * sort keys and recounts; later calls refill, filter or edit those rows. Rows hold positions in
 * name order rather than record numbers, so a lookup first turns a position back into a record.
 * The functions work on the table's current record and share the filter, sort columns, counters
 * and resume point through RecapBrevetEtat(). A points calculation that is interrupted leaves its
 * resume point there for RecapBrevetReprendreCalculPoints.
 */
#include "tables/notes/RecapBrevet.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "foundation/Times.h"
#include "objectdb/Traduction.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl {

namespace {

// The index used on the pupils, classes, exams and subjects to turn a record number into a
// position and back. Rows store those positions as keys, so sorting on a key follows the order of
// this index.
constexpr uint32_t kIndexNomsRecapBrevet = 2;

// Null until a table is created and again once it is freed; the current row has no meaning while
// it is null.
TTableStockage* tableRecapBrevet = nullptr;
// The wait window of the build or resume under way; null outside them.
const SuiviRecapBrevet* suiviRecapBrevet = nullptr;

// The reference points into the table's current-record buffer: moving the table changes what it
// shows, and an edit made through it lasts only once the record is added or modified.
RecapBrevetEleve& LigneCouranteRecapBrevet() { return EnregistrementCourant<RecapBrevetEleve>(tableRecapBrevet); }

// A null tracker counts as not shown, so a true result also tells the caller that the pointer can
// be dereferenced.
bool SuiviMontreRecapBrevet(const SuiviRecapBrevet* s) { return s && s->Montre(); }

// The current record kept around a yield to the interface: its handlers may move the table.
void AvancerRecapBrevet(const SuiviRecapBrevet& s) {
    // The row may hold fields not yet stored, which going back to its record would lose. The copy
    // is therefore written last, over whatever the move loaded; with number 0 there is no record
    // to return to and the copy alone restores the row.
    const RecapBrevetEleve copie = LigneCouranteRecapBrevet();
    const uint32_t numero = StockageNumeroRecordCourant(tableRecapBrevet);
    s.Avancer();
    if (numero != 0) StockageAllerAuRecord(tableRecapBrevet, numero);
    LigneCouranteRecapBrevet() = copie;
}

// Text and key are written together: the text is for display, the key is what the sort, the
// filters and the counters read.
void TexteRecapBrevet(uint32_t colonne, const std::string& texte, uint32_t cle) {
    RecapBrevetEleve& r = LigneCouranteRecapBrevet();
    r.Textes[colonne].Affecter(texte);
    r.Cles[colonne] = cle;
}

// "28,5/40": the shortest decimal form, the user's decimal separator.
std::string NombreRecapBrevet(TNoteCumul valeur) {
    std::string t = ReelEnTexte(NoteCumulEnReel(valeur));
    for (char& c : t)
        if (c == '.') c = SeparateurDecimal ? SeparateurDecimal : ',';
    return t;
}

// The points of the current pupil into the current row: "?" without an exam.
void PointsRecapBrevet(bool marquerReprise) {
    const Eleve& e = EleveCourant();
    RecapBrevetEleve& r = LigneCouranteRecapBrevet();
    // No exam and an exam record that no longer loads are treated alike: "?" with key 0, and
    // Points back to the value a new row starts with.
    if (e.ExamenScolaire == 0 || !LireEnregistrement<ExamenScolaire>(e.ExamenScolaire)) {
        r.Points = 0xFFFE;
        TexteRecapBrevet(kRecapBrevetPoints, "?", 0);
        return;
    }
    // Once an interruption has set Reprise, a filling pass writes "-" with key 1 and leaves Points
    // alone. The resume passes false, so it computes the points although Reprise is still set.
    if (marquerReprise && RecapBrevetEtat().Reprise != 0) {
        TexteRecapBrevet(kRecapBrevetPoints, "-", 1);
        return;
    }
    TNoteCumul points = 0xFFFE, maximum = 0xFFFE;
    CalculerPointsExamenEleve(points, maximum);
    r.Points = points;
    // The key carries the points themselves, so a sort on this column ranks by points and not by
    // the text.
    TexteRecapBrevet(kRecapBrevetPoints, NombreRecapBrevet(points) + "/" + NombreRecapBrevet(maximum), NoteCumulUnites(points));
}

// The chosen language of the pupil: his exam information's subject when it exists and has a
// reference subject.
struct LangueRecapBrevet {
    // Stays false when the pupil has no exam-information record; the columns read straight from
    // that record are then left as they were.
    bool Infos = false;
    InfosBrevetEleve Valeurs{};
    // Stays 0 unless the subject record loads. A loaded subject can still have no reference
    // subject, which is why the language and average columns test MetaMatiere.
    uint32_t Matiere = 0;
    uint32_t MetaMatiere = 0;
};

LangueRecapBrevet LireLangueRecapBrevet(uint32_t eleve) {
    LangueRecapBrevet l;
    TTableStockage* t = UniteInfosBrevetEleve().Table();
    if (!t) return l;
    // The table goes back to its earlier position on return, so the values are copied into the
    // result before that.
    TPositionSauvee garde(t);
    if (!InfosBrevetEleveChercher(eleve)) return l;
    l.Infos = true;
    l.Valeurs = InfosBrevetEleveCourant();
    if (const auto m = LireEnregistrement<Matiere>(l.Valeurs.MatiereA2)) {
        l.Matiere = l.Valeurs.MatiereA2;
        l.MetaMatiere = m->MetaMatiere;
    }
    return l;
}

// The class of the row: the class being walked during a build, else the one its class key names.
uint32_t ClasseRecapBrevet() {
    // The key is a position in the classes' index, not a record number; 0 means that no class was
    // put in the row.
    const uint32_t cle = LigneCouranteRecapBrevet().Cles[kRecapBrevetClasse];
    if (cle == 0 || !UniteClasses().Table()) return 0;
    return StockageRecordALaPosition(UniteClasses().Table(), cle, kIndexNomsRecapBrevet);
}

// The row's Eleve must be set first, since each column starts from the pupil at that position. The
// call moves the pupils' cursor and changes the row without storing it, which is left to the
// caller. If the position leads to no pupil, the cell keeps its content.
void RemplirColonneRecapBrevet(uint32_t colonne, const SuiviRecapBrevet* suivi, bool construction) {
    RecapBrevetEleve& r = LigneCouranteRecapBrevet();
    TTableStockage* te = UniteEleves().Table();
    const uint32_t eleve = te ? StockageRecordALaPosition(te, r.Eleve, kIndexNomsRecapBrevet) : 0;
    if (eleve == 0 || !StockageAllerAuRecord(te, eleve)) return;
    const LangueRecapBrevet langue = LireLangueRecapBrevet(eleve);
    std::string texte;
    switch (colonne) {
    case kRecapBrevetNom:
        FormaterNomEleveCourant(2, texte);
        TexteRecapBrevet(colonne, texte, r.Eleve);
        break;
    case kRecapBrevetClasse: {
        // The class comes from the classes' cursor and not from the row, so that cursor must
        // already stand on the right class, as it does during a build.
        const uint32_t classe = NumeroCourant(UniteClasses());
        const auto c = LireEnregistrement<Classe>(classe);
        TexteRecapBrevet(colonne, c ? c->Nom.Texte() : "", c ? StockagePositionDuRecord(UniteClasses().Table(), classe, kIndexNomsRecapBrevet) : 0);
        break;
    }
    case kRecapBrevetSerie: {
        const uint32_t examen = EleveCourant().ExamenScolaire;
        bool trouve = false;
        if (examen != 0 && UniteExamensScolaires().Table()) {
            trouve = SurEnregistrement(UniteExamensScolaires(), examen, [&] {
                std::string nom, serie;
                ExamenScolaireDonnerNom(nom);
                ExamenScolaireDonnerLibelleSerie(false, serie);
                TexteRecapBrevet(colonne, nom + ", " + serie, StockagePositionDuRecord(UniteExamensScolaires().Table(), examen, kIndexNomsRecapBrevet));
            });
        }
        // A missing exam, a closed exam table and a number that leads to no record all end here
        // with key 0.
        if (!trouve) TexteRecapBrevet(colonne, TraduireCle("TvlConstAucune"), 0);
        break;
    }
    case kRecapBrevetLangue:
        if (langue.MetaMatiere != 0) {
            // No test on m: MetaMatiere is non-zero only when this same subject record has just
            // been read.
            const auto m = LireEnregistrement<Matiere>(langue.Matiere);
            TexteRecapBrevet(colonne, m->Libelle.Texte(), StockagePositionDuRecord(UniteMatieres().Table(), langue.Matiere, kIndexNomsRecapBrevet));
        }
        break;
    case kRecapBrevetMoyenne:
        if (langue.MetaMatiere != 0) {
            // During a build the classes' cursor gives the class. Later it may stand anywhere, so
            // the class is found again from the key stored in the row.
            const uint32_t classe = construction ? NumeroCourant(UniteClasses()) : ClasseRecapBrevet();
            const TNote m = MoyenneAnneeEleveMetaMatiere(langue.MetaMatiere, classe);
            r.MoyenneLangue = m;
            // The key keeps only the whole part: a mark of 12.75 gives 12, and a negative or
            // non-numeric one gives 0, since a negative real must not be converted to an unsigned
            // number. The exact mark stays in MoyenneLangue.
            const double reel = NoteEstNumerique(m) ? NoteSigneeEnReel(m) : 0.0;
            TexteRecapBrevet(colonne, NoteEnTexte(m, true, false), uint32_t(std::max(0.0, std::trunc(reel))));
        }
        break;
    case kRecapBrevetA2:
    case kRecapBrevetB2I:
    case kRecapBrevetAvis:
        if (langue.Infos) {
            const uint8_t v = colonne == kRecapBrevetA2    ? langue.Valeurs.EvaluationA2
                              : colonne == kRecapBrevetB2I ? langue.Valeurs.EvaluationB2I
                                                           : langue.Valeurs.AvisBrevet;
            if (colonne == kRecapBrevetA2) LibelleEvaluationA2(v, false, texte);
            else if (colonne == kRecapBrevetB2I) LibelleEvaluationB2I(v, false, texte);
            else LibelleAvisBrevet(v, false, texte);
            TexteRecapBrevet(colonne, texte, v);
            // Filling the cell also adds to the counters. RecapBrevetModifierCellule takes the old
            // value off beforehand, while the build and RecapBrevetModifierLignes recount
            // everything afterwards.
            if (colonne != kRecapBrevetAvis) RecapBrevetCompterCompetence(colonne == kRecapBrevetA2 ? 0 : 1, v, true);
        }
        break;
    case kRecapBrevetPoints:
        // Without a request for points, or without a visible wait window, the cell is left
        // untouched.
        if (!RecapBrevetEtat().PointsDemandes || !SuiviMontreRecapBrevet(suivi)) break;
        if (suivi->Interrompu()) {
            // Only the first pupil reached after the interruption becomes the resume point. Those
            // after him leave it alone, and the ones who have an exam receive "-".
            if (!RecapBrevetEtat().InterruptionNotee) {
                RecapBrevetEtat().InterruptionNotee = true;
                RecapBrevetEtat().Reprise = r.Eleve;
            }
        } else {
            // An interruption that arrives during this yield takes effect at the next pupil; the
            // present one is still computed.
            AvancerRecapBrevet(*suivi);
        }
        PointsRecapBrevet(true);
        break;
    default: break;
    }
}

bool AjouterEleveRecapBrevet(void*) {
    // The walk works over a range of dates; this test keeps only the pupils who belong to the
    // class under the cursor.
    if (!EleveCourantEstDansClasseCourante()) return false;
    const uint32_t eleve = NumeroCourant(UniteEleves());
    RecapBrevetEleve& r = LigneCouranteRecapBrevet();
    // The whole row is cleared, so a column that writes nothing stays empty with key 0. Eleve has
    // to be set before the loop below, because the columns find their pupil through it.
    std::memset(&r, 0, sizeof r);
    r.Eleve = StockagePositionDuRecord(UniteEleves().Table(), eleve, kIndexNomsRecapBrevet);
    r.Affiche = 1;
    r.MoyenneLangue = kNoteSansValeur;
    r.Points = 0xFFFE;
    for (uint32_t c = 0; c < kColonnesRecapBrevet; ++c) {
        RemplirColonneRecapBrevet(c, suiviRecapBrevet, true);
        // Filling a column can move the pupils' cursor, so it is put back before the next column
        // and before the walk goes on.
        StockageAllerAuRecord(UniteEleves().Table(), eleve);
    }
    const uint8_t filtre = RecapBrevetEtat().Filtre;
    // A new row obeys the filter in force: under the first of these filters a key of 1 hides the
    // row, while 0 or 2 leaves it shown.
    if (filtre == kFiltreRecapSansA2) r.Affiche = r.Cles[kRecapBrevetA2] != 1;
    else if (filtre == kFiltreRecapSansB2I) r.Affiche = r.Cles[kRecapBrevetB2I] != 1;
    // a second row for the pupil is refused by the unique index: nothing to say
    StockageAjouterRecord(tableRecapBrevet);
    return false;
}

bool CompterEleveRecapBrevet(void* n) {
    ++*static_cast<uint32_t*>(n);
    return false;
}

// Each class's distinct pupils over the year, summed over the classes of the level.
uint32_t ElevesDuNiveauRecapBrevet(uint32_t niveau, double debut) {
    struct Compte {
        double Debut;
        uint32_t N = 0;
    } compte{debut};
    // The build passes 0 when the level was not found, and the wait window then starts with a
    // total of 0.
    if (niveau == 0) return 0;
    NiveauParcourirClasses(
        niveau,
        [](void* p) {
            auto& c = *static_cast<Compte*>(p);
            // Adding 364 to the first day gives a span of 365 days, both ends counted.
            ClasseParcourirEleves(CompterEleveRecapBrevet, &c.N, false, c.Debut, c.Debut + 364);
            return false;
        },
        &compte);
    return compte.N;
}

template <class Action>
void PourChaqueLigneRecapBrevet(Action action) {
    // The walk goes by record number because the action may change Affiche or the sort keys.
    // Storing those moves the row inside the indexes, which could make a walk along one of them
    // skip or repeat rows.
    if (!tableRecapBrevet) return;
    ParcourirNumeros(tableRecapBrevet, [&] {
        action(LigneCouranteRecapBrevet());
        StockageModifierRecord(tableRecapBrevet);
        return false;
    });
}

// The rows' record numbers from their positions in index 2, taken before any of them moves.
std::vector<uint32_t> NumerosRecapBrevet(const std::vector<uint32_t>& positions) {
    std::vector<uint32_t> numeros;
    if (!tableRecapBrevet) return numeros;
    // A position without a row is dropped, so the result can be shorter than the list received and
    // must not be matched to it by rank.
    for (uint32_t p : positions)
        if (const uint32_t n = StockageRecordALaPosition(tableRecapBrevet, p, kIndexRecapBrevetAffiches)) numeros.push_back(n);
    return numeros;
}

// The column filled again for the row, the pupils' cursor kept.
void RemplirLigneRecapBrevet(uint32_t numero, uint32_t colonne) {
    if (!StockageAllerAuRecord(tableRecapBrevet, numero)) return;
    // With no tracker passed, asking for the points column changes nothing here. The callers hold
    // the saved position of the pupils' table.
    RemplirColonneRecapBrevet(colonne, nullptr, false);
    StockageModifierRecord(tableRecapBrevet);
}

} // namespace

EtatRecapBrevet& RecapBrevetEtat() {
    // The state outlives the table, so the sort columns and the filters that do not depend on
    // chosen rows carry over from one build to the next.
    static EtatRecapBrevet etat;
    return etat;
}

void RecapBrevetCreerTable() {
    RecapBrevetLibererTable();
    if (!StockageCreerTable(tableRecapBrevet, 0, sizeof(RecapBrevetEleve), 3)) return;
    // Key parts are declared by their address in the current-record buffer, so this has to be a
    // reference to that buffer and not a copy.
    const RecapBrevetEleve& b = LigneCouranteRecapBrevet();
    // Unique on the pupil's position; the resume of the points also walks in this order.
    StockageDefinirIndex(tableRecapBrevet, kIndexRecapBrevetEleve, 1, true);
    StockageDefinirPartieCle(tableRecapBrevet, kIndexRecapBrevetEleve, 1, &b.Eleve, 4, ComparerCardinal);
    StockageDefinirIndex(tableRecapBrevet, kIndexRecapBrevetAffiches, 3, false);
    // The reversed comparison puts Affiche 1 before 0, so the shown rows come first: with 30 rows
    // of which 12 are shown, those hold positions 1 to 12. Counting the shown rows and editing a
    // cell by position both use this index.
    StockageDefinirPartieCle(tableRecapBrevet, kIndexRecapBrevetAffiches, 1, &b.Affiche, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(tableRecapBrevet, kIndexRecapBrevetAffiches, 2, &b.Tri1, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableRecapBrevet, kIndexRecapBrevetAffiches, 3, &b.Tri2, 4, ComparerCardinal);
    // The same sort keys without Affiche, so hidden and shown rows are mixed in this order.
    StockageDefinirIndex(tableRecapBrevet, kIndexRecapBrevetTri, 2, false);
    StockageDefinirPartieCle(tableRecapBrevet, kIndexRecapBrevetTri, 1, &b.Tri1, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableRecapBrevet, kIndexRecapBrevetTri, 2, &b.Tri2, 4, ComparerCardinal);
}

void RecapBrevetLibererTable() {
    if (tableRecapBrevet) StockageLibererTable(tableRecapBrevet);
    // The null pointer is how the other functions know that there is no table.
    tableRecapBrevet = nullptr;
}

TTableStockage* RecapBrevetTable() { return tableRecapBrevet; }

void RecapBrevetConstruire(const std::vector<uint32_t>& classes, uint32_t entree, const SuiviRecapBrevet* suivi) {
    EtatRecapBrevet& etat = RecapBrevetEtat();
    TTableStockage* tc = UniteClasses().Table();
    TTableStockage* te = UniteEleves().Table();
    etat.Compteurs = {};
    etat.Classes = classes;
    // filters 3 and 4 named rows of the table this build replaces
    if (etat.Filtre == kFiltreRecapSelection || etat.Filtre == kFiltreRecapSaufSelection) etat.Filtre = kFiltreRecapTous;
    const double debut = LireCalendrier().PremierJour, fin = LireCalendrier().DernierJour;
    // Optional so that they can be released before the final passes; on an early return they still
    // put both cursors back.
    std::optional<TPositionSauvee> pc, pe;
    if (tc) pc.emplace(tc);
    if (te) pe.emplace(te);
    if (SuiviMontreRecapBrevet(suivi) && etat.PointsDemandes && tc) {
        // The total announced is that of the whole level, not of the classes received.
        uint32_t niveau = 0;
        if (UniteNiveaux().Table()) {
            TPositionSauvee pn(UniteNiveaux().Table());
            if (NiveauTrouverParLibelle("3EME")) niveau = NumeroCourant(UniteNiveaux());
        }
        suivi->Demarrer(ElevesDuNiveauRecapBrevet(niveau, debut));
    }
    RecapBrevetCreerTable();
    etat.InterruptionNotee = false;
    if (!tableRecapBrevet || !tc || !te) return;
    // a build that computes the points starts them from the first pupil
    if (etat.PointsDemandes && SuiviMontreRecapBrevet(suivi)) etat.Reprise = 0;
    // The walk's callback is given no tracker, so it reads this file-level pointer; the former
    // value is put back once the walk is over.
    const SuiviRecapBrevet* avant = suiviRecapBrevet;
    suiviRecapBrevet = suivi;
    const auto parcourir = [&](uint32_t classe) {
        if (StockageAllerAuRecord(tc, classe)) ClasseParcourirEleves(AjouterEleveRecapBrevet, nullptr, false, debut, fin);
    };
    // entree counts from 1 within classes, and 0 takes them all: 2 builds classes[1] alone, while
    // a number past the end leaves the table empty and ClasseConstruite at 0.
    if (entree == 0) {
        etat.ClasseConstruite = 0;
        for (uint32_t classe : classes) parcourir(classe);
    } else {
        etat.ClasseConstruite = entree <= classes.size() ? classes[entree - 1] : 0;
        if (etat.ClasseConstruite) parcourir(etat.ClasseConstruite);
    }
    suiviRecapBrevet = avant;
    // A calculation that ran to its end leaves nothing to resume. If the interruption came after
    // the last pupil, Reprise is already 0, as no further pupil was there to note it.
    if (etat.PointsDemandes && SuiviMontreRecapBrevet(suivi) && !suivi->Interrompu()) etat.Reprise = 0;
    // The build walks class by class, the resume in name order: it starts at the first pupil left
    // at "-" in that order, or a pupil of a later class named before the interrupted one keeps it.
    if (etat.Reprise != 0) {
        ParcourirNumeros(tableRecapBrevet, [&] {
            const RecapBrevetEleve& r = LigneCouranteRecapBrevet();
            // If the build stopped at position 50 and a later class holds position 12 at "-",
            // Reprise drops from 50 to 12; the resume then also recomputes the rows in between
            // that already had their points.
            if (r.Eleve < etat.Reprise && r.Textes[kRecapBrevetPoints].Texte() == "-") etat.Reprise = r.Eleve;
            return false;
        });
    }
    // The cursors of both tables are put back here because the passes that follow work on the
    // recap table alone.
    pc.reset();
    pe.reset();
    RecapBrevetAppliquerTri();
    // the counters count the shown rows: a build under filter 1 or 2 hides some
    RecapBrevetRecompterCompetences();
}

void RecapBrevetRemplirColonne(uint32_t colonne, const SuiviRecapBrevet* suivi) {
    if (!tableRecapBrevet || !UniteEleves().Table()) return;
    TPositionSauvee pe(UniteEleves().Table());
    std::optional<TPositionSauvee> pc;
    if (UniteClasses().Table()) pc.emplace(UniteClasses().Table());
    // Works on whichever row is current and does not store it.
    RemplirColonneRecapBrevet(colonne, suivi, false);
}

void RecapBrevetReprendreCalculPoints(const SuiviRecapBrevet* suivi) {
    EtatRecapBrevet& etat = RecapBrevetEtat();
    TTableStockage* te = UniteEleves().Table();
    if (!tableRecapBrevet || !te) return;
    TPositionSauvee pe(te);
    // The search takes its key from the current-record buffer, so the wanted position is written
    // there first. A status of 0 or below ends the call with Reprise unchanged.
    LigneCouranteRecapBrevet().Eleve = etat.Reprise;
    StockageChercherCle(tableRecapBrevet, kIndexRecapBrevetEleve);
    if (StockageStatut <= 0) return;
    const bool montre = SuiviMontreRecapBrevet(suivi);
    if (montre) {
        const uint32_t atteinte = StockagePositionCourante(tableRecapBrevet, kIndexRecapBrevetEleve);
        // the rows from the one reached, itself included: one step each
        suivi->Demarrer(StockageNombreRecords(tableRecapBrevet) - atteinte + 1);
    }
    const auto interrompu = [&] { return montre && suivi->Interrompu(); };
    bool courante = true;
    while (courante && !interrompu()) {
        const uint32_t numero = StockageNumeroRecordCourant(tableRecapBrevet);
        const uint32_t eleve = StockageRecordALaPosition(te, LigneCouranteRecapBrevet().Eleve, kIndexNomsRecapBrevet);
        // The yield comes before the calculation, so an interruption during it stops on a row not
        // yet recomputed, and that row becomes the new resume point.
        if (montre) AvancerRecapBrevet(*suivi);
        if (interrompu()) break;
        // A row whose pupil can no longer be found keeps its content, and the walk goes on.
        if (eleve != 0 && StockageAllerAuRecord(te, eleve)) {
            PointsRecapBrevet(false);
            StockageModifierRecord(tableRecapBrevet);
        }
        // The calculation may have moved the table; going back by number makes the next row the
        // one that follows this one.
        StockageAllerAuRecord(tableRecapBrevet, numero);
        courante = StockageAllerAuSuivant(tableRecapBrevet, kIndexRecapBrevetEleve);
    }
    // A resume point is kept only if a row remains. After the last row courante is false, so
    // Reprise becomes 0 even when an interruption came in at that moment.
    etat.Reprise = courante && interrompu() ? LigneCouranteRecapBrevet().Eleve : 0;
}

void RecapBrevetAppliquerTri() {
    const EtatRecapBrevet& etat = RecapBrevetEtat();
    // Sort columns count from 1: column 3 reads Cles[2]. With 0 or a number out of range every row
    // gets key 0, so that level of the sort has no effect.
    const auto cle = [](const RecapBrevetEleve& r, uint32_t colonne) {
        return colonne >= 1 && colonne <= kColonnesRecapBrevet ? r.Cles[colonne - 1] : 0u;
    };
    PourChaqueLigneRecapBrevet([&](RecapBrevetEleve& r) {
        r.Tri1 = cle(r, etat.ColonneTri1);
        r.Tri2 = cle(r, etat.ColonneTri2);
    });
}

void RecapBrevetCompterCompetence(uint32_t ligne, uint32_t valeur, bool ajouter) {
    if (ligne > 1 || valeur == 0 || valeur > 4) return;
    // The test before the decrement keeps this unsigned counter from wrapping round below 0.
    uint32_t& n = RecapBrevetEtat().Compteurs[ligne][valeur - 1];
    if (ajouter) ++n;
    else if (n > 0) --n;
}

void RecapBrevetRecompterCompetences() {
    EtatRecapBrevet& etat = RecapBrevetEtat();
    // Starting again from zero replaces whatever the column filling had added, including for rows
    // that are now hidden.
    etat.Compteurs = {};
    if (!tableRecapBrevet) return;
    ParcourirNumeros(tableRecapBrevet, [] {
        const RecapBrevetEleve& r = LigneCouranteRecapBrevet();
        if (r.Affiche) {
            RecapBrevetCompterCompetence(0, r.Cles[kRecapBrevetA2], true);
            RecapBrevetCompterCompetence(1, r.Cles[kRecapBrevetB2I], true);
        }
        return false;
    });
}

uint32_t RecapBrevetCompterAffiches() {
    if (!tableRecapBrevet) return 0;
    uint32_t n = 0;
    // Follows the index in which the shown rows stand together at the front.
    ParcourirIndex(tableRecapBrevet, kIndexRecapBrevetAffiches, false, false, [] { return LigneCouranteRecapBrevet().Affiche == 1; },
                   [] { return true; },
                   [&] {
                       ++n;
                       return false;
                   });
    return n;
}

uint32_t RecapBrevetNombreLignes() { return tableRecapBrevet ? StockageNombreRecords(tableRecapBrevet) : 0; }

std::optional<RecapBrevetEleve> RecapBrevetLigne(uint32_t index, uint32_t position) {
    // Positions count from 1, within the order of the index passed. The result is a copy, which
    // later changes to the table do not reach.
    if (!tableRecapBrevet || position == 0) return std::nullopt;
    const uint32_t numero = StockageRecordALaPosition(tableRecapBrevet, position, index);
    if (numero == 0) return std::nullopt;
    std::optional<RecapBrevetEleve> r(std::in_place);
    if (!StockageLireRecord(tableRecapBrevet, numero, &*r, sizeof(RecapBrevetEleve))) return std::nullopt;
    return r;
}

uint32_t RecapBrevetEleveDeLigne(const RecapBrevetEleve& ligne) {
    return UniteEleves().Table() ? StockageRecordALaPosition(UniteEleves().Table(), ligne.Eleve, kIndexNomsRecapBrevet) : 0;
}

void RecapBrevetFiltrer(uint8_t genre, const std::vector<uint32_t>& positions) {
    // The positions become record numbers first, because the pass below changes Affiche and so
    // reorders the index they refer to.
    const std::vector<uint32_t> numeros = genre == kFiltreRecapSelection || genre == kFiltreRecapSaufSelection ? NumerosRecapBrevet(positions)
                                                                                                               : std::vector<uint32_t>{};
    RecapBrevetEtat().Filtre = genre;
    PourChaqueLigneRecapBrevet([&](RecapBrevetEleve& r) {
        switch (genre) {
        case kFiltreRecapSansA2: r.Affiche = r.Cles[kRecapBrevetA2] != 1; break;
        case kFiltreRecapSansB2I: r.Affiche = r.Cles[kRecapBrevetB2I] != 1; break;
        // A selection hides every row here and the loop below shows the chosen ones again. The
        // opposite filter leaves the rows as they are and hides only the chosen ones, so
        // exclusions add up: 10 shown rows less 3, then less 2, leave 5.
        case kFiltreRecapSelection: r.Affiche = 0; break;
        case kFiltreRecapSaufSelection: break;
        default: r.Affiche = 1; break;
        }
    });
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(tableRecapBrevet, n)) {
            LigneCouranteRecapBrevet().Affiche = genre == kFiltreRecapSelection;
            StockageModifierRecord(tableRecapBrevet);
        }
    RecapBrevetRecompterCompetences();
}

void RecapBrevetRemplirColonneLignes(uint32_t colonne, const std::vector<uint32_t>& positions) {
    if (!tableRecapBrevet || !UniteEleves().Table()) return;
    TPositionSauvee pe(UniteEleves().Table()), pt(tableRecapBrevet);
    // The list of numbers is complete before the first row is stored, so new keys cannot shift the
    // positions still to be read.
    for (uint32_t n : NumerosRecapBrevet(positions)) RemplirLigneRecapBrevet(n, colonne);
}

void RecapBrevetRemplirColonneTous(uint32_t colonne) {
    if (!tableRecapBrevet || !UniteEleves().Table()) return;
    TPositionSauvee pe(UniteEleves().Table());
    // Numbers first, refills afterwards, so that the walk is not mixed with the record moves each
    // refill makes.
    std::vector<uint32_t> numeros;
    ParcourirNumeros(tableRecapBrevet, [&] {
        numeros.push_back(StockageNumeroRecordCourant(tableRecapBrevet));
        return false;
    });
    for (uint32_t n : numeros) RemplirLigneRecapBrevet(n, colonne);
}

bool RecapBrevetModifierCellule(uint32_t position, uint32_t colonne, uint32_t valeur) {
    TTableStockage* te = UniteEleves().Table();
    if (!tableRecapBrevet || !te) return false;
    const uint32_t numero = StockageRecordALaPosition(tableRecapBrevet, position, kIndexRecapBrevetAffiches);
    if (numero == 0 || !StockageAllerAuRecord(tableRecapBrevet, numero)) return false;
    TPositionSauvee pe(te);
    const uint32_t eleve = StockageRecordALaPosition(te, LigneCouranteRecapBrevet().Eleve, kIndexNomsRecapBrevet);
    if (eleve == 0 || !StockageAllerAuRecord(te, eleve)) return false;
    bool fait = false;
    switch (colonne) {
    case kRecapBrevetSerie:
        // 0 removes the exam and needs no record; another value must lead to an existing exam.
        if (valeur != 0 && !LireEnregistrement<ExamenScolaire>(valeur)) return false;
        fait = ModifierChampEleve(ChampEleve::ExamenScolaire, valeur);
        break;
    case kRecapBrevetLangue:
        if (!LireEnregistrement<Matiere>(valeur)) return false;
        fait = AffecterMatiereA2EleveCourant(valeur);
        break;
    case kRecapBrevetA2: fait = AffecterEvaluationA2EleveCourant(uint8_t(valeur)); break;
    case kRecapBrevetB2I: fait = AffecterEvaluationB2IEleveCourant(uint8_t(valeur)); break;
    case kRecapBrevetAvis: fait = AffecterAvisBrevetEleveCourant(uint8_t(valeur)); break;
    // The name, class, average and points columns cannot be edited.
    default: return false;
    }
    if (!fait) return false;
    // The pupil's data has already been changed at this point, so the answer is true even if the
    // row cannot be reached again to be refreshed.
    if (!StockageAllerAuRecord(tableRecapBrevet, numero)) return true;
    RecapBrevetEleve& r = LigneCouranteRecapBrevet();
    // The old value leaves the counters before the refill adds the new one: going from 2 to 3
    // lowers slot 1 and raises slot 2.
    if (colonne == kRecapBrevetA2 || colonne == kRecapBrevetB2I)
        RecapBrevetCompterCompetence(colonne == kRecapBrevetA2 ? 0 : 1, r.Cles[colonne], false);
    RemplirColonneRecapBrevet(colonne, nullptr, false);
    // The average depends on the chosen language, so it is refilled after it, provided the row's
    // class can be found.
    if (colonne == kRecapBrevetLangue && ClasseRecapBrevet() != 0) RemplirColonneRecapBrevet(kRecapBrevetMoyenne, nullptr, false);
    StockageModifierRecord(tableRecapBrevet);
    return true;
}

void RecapBrevetModifierLignes(const std::vector<uint32_t>& positions, uint32_t colonne, uint32_t valeur) {
    if (!tableRecapBrevet || !UniteEleves().Table()) return;
    if (colonne == kRecapBrevetSerie && valeur != 0 && !LireEnregistrement<ExamenScolaire>(valeur)) return;
    LongSet eleves{};
    LongSetInitialiser(eleves);
    // Pupils are gathered in a set so that one call changes them all; rows whose pupil is no
    // longer found are left out.
    for (uint32_t n : NumerosRecapBrevet(positions)) {
        RecapBrevetEleve r{};
        if (StockageLireRecord(tableRecapBrevet, n, &r, sizeof r))
            if (const uint32_t e = RecapBrevetEleveDeLigne(r)) LongSetAjouter(e, eleves);
    }
    {
        TPositionSauvee pe(UniteEleves().Table());
        switch (colonne) {
        case kRecapBrevetSerie: ModifierChampElevesDuTableau(ChampEleve::ExamenScolaire, eleves, valeur); break;
        // Here valeur is not used: the call receives only the pupils.
        case kRecapBrevetLangue: AffecterLV1MatiereA2Eleves(eleves); break;
        case kRecapBrevetA2: AffecterEvaluationA2Eleves(eleves, uint8_t(valeur)); break;
        case kRecapBrevetB2I: AffecterEvaluationB2IEleves(eleves, uint8_t(valeur)); break;
        case kRecapBrevetAvis: AffecterAvisBrevetEleves(eleves, uint8_t(valeur)); break;
        default: break;
        }
    }
    // The set is released by hand, so no return may be added between its initialisation and this
    // line.
    LongSetLiberer(eleves);
    // The refill adds the new values to the counters without taking off the old ones, which is why
    // a full recount follows.
    RecapBrevetRemplirColonneLignes(colonne, positions);
    RecapBrevetRecompterCompetences();
}

std::vector<uint32_t> RecapBrevetClassesProposees(uint32_t professeur) {
    struct Collecte {
        uint32_t Professeur;
        double Debut;
        std::vector<uint32_t> Classes;
    } c{professeur, LireCalendrier().PremierJour, {}};
    // A missing level gives 0, and the list then comes back empty.
    const uint32_t niveau = UniteNiveaux().Table() ? NiveauParLibelle("3EME") : 0;
    if (niveau == 0 || !UniteClasses().Table()) return c.Classes;
    TPositionSauvee pc(UniteClasses().Table());
    NiveauParcourirClasses(
        niveau,
        [](void* p) {
            auto& c = *static_cast<Collecte*>(p);
            const uint32_t classe = NumeroCourant(UniteClasses());
            uint32_t eleves = 0;
            ClasseParcourirEleves(CompterEleveRecapBrevet, &eleves, false, c.Debut, c.Debut + 364);
            // Classes without pupils over the year are left out. A teacher number of 0 lifts the
            // restriction to the classes of which that person is the main teacher.
            if (eleves > 0 && (c.Professeur == 0 || ProfesseurEstProfPrincipalDeClasse(c.Professeur, classe))) c.Classes.push_back(classe);
            return false;
        },
        &c);
    return c.Classes;
}

std::vector<PointsLigneRecapBrevet> RecapBrevetPointsLignes() {
    std::vector<PointsLigneRecapBrevet> lignes;
    if (!tableRecapBrevet) return lignes;
    ParcourirNumeros(tableRecapBrevet, [&] {
        const RecapBrevetEleve& r = LigneCouranteRecapBrevet();
        // Eleve is the position in name order, not the pupil's record number. The values are
        // copied, so the list stays usable after the table is rebuilt or freed.
        lignes.push_back({r.Eleve, r.MoyenneLangue, r.Points});
        return false;
    });
    return lignes;
}

} // namespace tvl
