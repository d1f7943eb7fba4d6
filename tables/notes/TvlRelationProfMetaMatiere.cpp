/*
 * Keeps, for each teacher, reference subject and level, coefficient-weighted sums of test means
 * and deviations, and uses them to shift a mark towards the marking of other teachers. A test
 * reaches its record through its first ordinary service, which supplies the triple to search or
 * create; ContribuerDevoir then moves its share in a copy of the record that is written back.
 * Reading goes the other way: sums are merged, divided into distributions, and passed with the
 * mark to the harmonisation. The table has a single current record and its buffer also carries
 * search keys, so a position is saved around work that must not disturb a caller.
 * InitialiserRelationsProfMetaMatiere has to run before the table can be used.
 */
#include "tables/notes/TvlRelationProfMetaMatiere.h"

#include <cstring>
#include <memory>

#include "foundation/ComparateursCles.h"
#include "tables/CatalogueTables.h"
#include "tables/services/CrochetsServices.h"
#include "tables/NotesPourDonnees.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/ShortString.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/notes/TvlNotesDEleve.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/services/TvlService.h"

namespace tvl {

// Setting up and tearing down the unit both restore the defaults. FormeActive is then 0, so
// NoteHarmoniserSelonRelationsProf returns marks unchanged until a form is set.
ParametresTroisiemeMoyenne TroisiemeMoyenne;

namespace {

constexpr int kNumeroTableRelationProfMetaMatiere = 20;
constexpr uint32_t kIndexTriple = 2, kIndexMetaMatiereProfesseur = 3, kIndexProfesseurRelationProfMetaMatiere = 4;
// Eight fields of 4 bytes: the Ident, three references and four sums. The record in memory takes
// 36 bytes because it also holds CleFichier, which is not written.
constexpr uint32_t kTailleDisqueRelationProfMetaMatiere = 32;
// The test-service links by test, then service.
constexpr uint32_t kIndexLiensParDevoir = 2;

// Filled by InitialiserRelationsProfMetaMatiere. They translate between the record numbers held in
// memory and the idents held on disk.
TableVoisine NiveauxRelationProfMetaMatiere, MetaMatieresRelationProfMetaMatiere;
// The teachers as the services see them: the same record numbers as a service's teacher.
const TableVoisine& ProfesseursRelationProfMetaMatiere() { return ProfesseursVoisins(); }

std::unique_ptr<TUniteTable> UniteRelationProfMetaMatiere;

// Null before the unit is built and after it is released. The public functions test it before they
// touch C_RelationProfMetaMatiere, which dereferences the unit unchecked.
TTableStockage* TableRelationProfMetaMatiere() { return UniteRelationProfMetaMatiere ? UniteRelationProfMetaMatiere->Table() : nullptr; }
RelationProfMetaMatiere& C_RelationProfMetaMatiere() { return Courant<RelationProfMetaMatiere>(*UniteRelationProfMetaMatiere); }
uint32_t NumRelationProfMetaMatiere() { return StockageNumeroRecordCourant(TableRelationProfMetaMatiere()); }

bool DecoderRelationProfMetaMatiere(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<RelationProfMetaMatiere*>(m);
    r.Ident = LireU32(d);
    // The disk holds idents and memory holds record numbers, so each reference is translated here.
    // One that comes out as 0 makes InsererLuRelationProfMetaMatiere drop the record.
    r.Professeur = NumeroDepuisIdentLu(ProfesseursRelationProfMetaMatiere(), LireU32(d + 4));
    r.MetaMatiere = NumeroDepuisIdentLu(MetaMatieresRelationProfMetaMatiere, LireU32(d + 8));
    r.Niveau = NumeroDepuisIdentLu(NiveauxRelationProfMetaMatiere, LireU32(d + 12));
    // The braces fill the members in declaration order, so the offsets 16, 20, 24 and 28 must stay
    // in step with both the struct and CoderRelationProfMetaMatiere.
    r.Sommes = {LireU32(d + 16), LireU32(d + 20), LireU32(d + 24), LireU32(d + 28)};
    return true;
}

void CoderRelationProfMetaMatiere(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const RelationProfMetaMatiere*>(m);
    EcrireU32(r.Ident, d);
    EcrireU32(IdentPourDisque(ProfesseursRelationProfMetaMatiere(), r.Professeur), d + 4);
    EcrireU32(IdentPourDisque(MetaMatieresRelationProfMetaMatiere, r.MetaMatiere), d + 8);
    EcrireU32(IdentPourDisque(NiveauxRelationProfMetaMatiere, r.Niveau), d + 12);
    EcrireU32(r.Sommes.Moyennes, d + 16);
    EcrireU32(r.Sommes.EcartsDessus, d + 20);
    EcrireU32(r.Sommes.EcartsDessous, d + 24);
    EcrireU32(r.Sommes.Coefficients, d + 28);
}

void DefinirIndexRelationProfMetaMatiere(TTableStockage* t) {
    // Key parts point at fields of the current record's buffer. That is why a search first writes
    // the wanted values into C_RelationProfMetaMatiere.
    const auto& b = EnregistrementCourant<RelationProfMetaMatiere>(t);
    const auto partie = [t](uint32_t index, uint32_t rang, const uint32_t* champ) {
        StockageDefinirPartieCle(t, index, rang, champ, 4, ComparerCardinal);
    };
    // With the level ahead of the teacher, the records of one subject and level are contiguous,
    // which is the range form 1 walks.
    StockageDefinirIndex(t, kIndexTriple, 3, true);
    partie(kIndexTriple, 1, &b.MetaMatiere);
    partie(kIndexTriple, 2, &b.Niveau);
    partie(kIndexTriple, 3, &b.Professeur);
    // Here the teacher comes before the level, so one teacher's levels follow each other.
    // RelationsProfParcourirHarmonisations needs this to add them up in a single pass.
    StockageDefinirIndex(t, kIndexMetaMatiereProfesseur, 3, false);
    partie(kIndexMetaMatiereProfesseur, 1, &b.MetaMatiere);
    partie(kIndexMetaMatiereProfesseur, 2, &b.Professeur);
    partie(kIndexMetaMatiereProfesseur, 3, &b.Niveau);
    StockageDefinirIndex(t, kIndexProfesseurRelationProfMetaMatiere, 2, false);
    partie(kIndexProfesseurRelationProfMetaMatiere, 1, &b.Professeur);
    partie(kIndexProfesseurRelationProfMetaMatiere, 2, &b.MetaMatiere);
}

// A record whose teacher, reference subject or level is unknown here is not kept; one of a merged
// file starts again from zero sums under this base's own Ident.
void InsererLuRelationProfMetaMatiere(void* m, uint32_t identFichier) {
    // The copy is taken first because the creation and the search below work through the table's
    // buffer.
    const RelationProfMetaMatiere lu = *static_cast<const RelationProfMetaMatiere*>(m);
    if (lu.Professeur == 0 || lu.MetaMatiere == 0 || lu.Niveau == 0) return;
    if (ModeTransfert) {
        // Creating does nothing when the triple already has its record, so the search that follows
        // finds either the new record or the older one. In both cases the file's ident is paired
        // with the Ident of a record that exists here.
        RelationProfMetaMatiereCreer(lu.Professeur, lu.MetaMatiere, lu.Niveau);
        if (RelationProfMetaMatiereChercher(lu.Professeur, lu.MetaMatiere, lu.Niveau))
            FichierBaseDonnees.AjouterCorrespondanceIdent(kNumeroTableRelationProfMetaMatiere, identFichier, C_RelationProfMetaMatiere().Ident);
        return;
    }
    // In an ordinary load the record goes in as read, with its own Ident and sums.
    std::memcpy(UniteRelationProfMetaMatiere->Tampon(), &lu, sizeof lu);
    StockageAjouterRecord(TableRelationProfMetaMatiere());
    VerifierChargementBase(".RPM");
}

// Copies of the records walked in an index from a key while `garder` holds, each with its record
// number in place of its file key.
template <class Garder>
std::vector<RelationProfMetaMatiere> LireRelationProfMetaMatiere(uint32_t index, const RelationProfMetaMatiere& cle, Garder garder) {
    // Copies are returned so that callers can move the cursor, change records or call back without
    // disturbing the walk. CleFichier is reused in them to carry the record number, so such a copy
    // must not be taken for a record's real file key.
    std::vector<RelationProfMetaMatiere> lus;
    if (!TableRelationProfMetaMatiere()) return lus;
    TPositionSauvee position(TableRelationProfMetaMatiere());
    // Parts of the key left at 0 sort before any real record number, so the walk starts at the
    // first record of the wanted group. For subject 5 in form 0's sibling order, the key (5, 0, 0)
    // comes before (5, 1, 1).
    C_RelationProfMetaMatiere().MetaMatiere = cle.MetaMatiere;
    C_RelationProfMetaMatiere().Niveau = cle.Niveau;
    C_RelationProfMetaMatiere().Professeur = cle.Professeur;
    StockageChercherCle(TableRelationProfMetaMatiere(), index);
    for (bool ok = StockageStatut > 0; ok && garder(C_RelationProfMetaMatiere()); ok = StockageAllerAuSuivant(TableRelationProfMetaMatiere(), index)) {
        RelationProfMetaMatiere r = C_RelationProfMetaMatiere();
        r.CleFichier = static_cast<int32_t>(NumRelationProfMetaMatiere());
        lus.push_back(r);
    }
    return lus;
}

// Adding sums before dividing keeps the weight of the coefficients. Levels with 24 over 2 and 30
// over 3 give 54 / 5 = 10.8, whereas averaging their means, 12 and 10, would give 11.
void AjouterRelationProfMetaMatiere(SommesProfMetaMatiere& a, const SommesProfMetaMatiere& b) {
    a.Moyennes = NoteCumulAdditionner(a.Moyennes, b.Moyennes);
    a.EcartsDessus = NoteCumulAdditionner(a.EcartsDessus, b.EcartsDessus);
    a.EcartsDessous = NoteCumulAdditionner(a.EcartsDessous, b.EcartsDessous);
    a.Coefficients = NoteCumulAdditionner(a.Coefficients, b.Coefficients);
}

struct TripleService {
    uint32_t Professeur = 0, MetaMatiere = 0, Niveau = 0;
};

TripleService TripleDuServiceCourant() {
    return {ServiceCourant().Professeur, ServiceDonnerMetaMatiere(), ServiceDonnerNiveau()};
}

// False for service 0 or one that cannot be reached. The triple is read with the service
// positioned, since TripleDuServiceCourant looks at the current one.
bool LireTriple(uint32_t service, TripleService& t) {
    return service && SurEnregistrement(UniteServices(), service, [&] { t = TripleDuServiceCourant(); });
}

// Every test of the links, once each, in ascending order.
std::vector<uint32_t> DevoirsLies() {
    // The list is complete before anyone uses it, because PremierServiceDuDevoir moves through the
    // same links. Comparing with the last entry is enough to remove duplicates, as the index
    // groups the links of one test.
    std::vector<uint32_t> devoirs;
    TUniteTable& liens = UniteRelationsDevoirService();
    if (!liens.Table()) return devoirs;
    liens.Parcourir(kIndexLiensParDevoir, [&] {
        const uint32_t d = RelationDevoirServiceCourante().Devoir;
        if (devoirs.empty() || devoirs.back() != d) devoirs.push_back(d);
        return false;
    });
    return devoirs;
}

// Takes numbers gathered beforehand, so no walk is under way while records disappear.
// RelationProfMetaMatiereSupprimer acts on the current record, hence the move to each number
// first.
void SupprimerNumerosRelationProfMetaMatiere(const std::vector<uint32_t>& numeros) {
    TPositionSauvee position(TableRelationProfMetaMatiere());
    for (uint32_t n : numeros)
        if (StockageAllerAuRecord(TableRelationProfMetaMatiere(), n)) RelationProfMetaMatiereSupprimer();
}

// The records of one teacher (0: of every teacher) made again from the tests whose first service
// is his; a test linked to several teachers' services counts once, for its first service's.
void Reconstruire(uint32_t professeur) {
    if (!TableRelationProfMetaMatiere()) return;
    std::vector<uint32_t> anciens;
    ParcourirNumeros(TableRelationProfMetaMatiere(), [&] {
        if (professeur == 0 || C_RelationProfMetaMatiere().Professeur == professeur) anciens.push_back(NumRelationProfMetaMatiere());
        return false;
    });
    // The old records must go before any test is added: the loop below only adds, so sums left in
    // place would be counted twice.
    SupprimerNumerosRelationProfMetaMatiere(anciens);
    TPositionSauvee position(TableRelationProfMetaMatiere());
    for (uint32_t devoir : DevoirsLies()) {
        TripleService t;
        if (!LireTriple(PremierServiceDuDevoir(devoir), t)) continue;
        if (professeur != 0 && t.Professeur != professeur) continue;
        const StatistiquesDevoir s = StatistiquesDevoirDepuisNotes(devoir);
        // Tested before the record is asked for, so a test without a numeric mean does not create
        // an empty one.
        if (!NoteEstNumerique(s.Moyenne)) continue;
        if (!RelationProfMetaMatiereDuDevoir(devoir, true)) continue;
        RelationProfMetaMatiere r = C_RelationProfMetaMatiere();
        // The empty statistics have a code as their mean, which makes this a pure addition: the
        // products are added and the coefficient is counted once.
        ContribuerDevoir(r.Sommes, StatistiquesDevoir{}, s, CoefficientDuDevoir(devoir));
        RelationProfMetaMatiereModifier(r);
    }
}

} // namespace

// ---- Pure computations.

StatistiquesDevoir CalculerStatistiquesDevoir(const std::vector<TNote>& notes) {
    // Codes are left out of both the sum and the count, so marks of 10, a code and 14 give 24 / 2
    // = 12. With no numeric mark the default statistics come back, whose mean is a code.
    StatistiquesDevoir s;
    TListeNotes liste;
    ListeNotesInitialiser(liste);
    TNoteCumul somme = 0;
    uint32_t n = 0;
    for (TNote note : notes) {
        if (!NoteEstNumerique(note)) continue;
        ListeNotesAjouter(note, kNoteUn, false, false, false, kNoteVingt, false, liste);
        somme = NoteCumulAdditionner(somme, note);
        ++n;
    }
    // The divisor is a 16-bit count. Beyond 65535 marks it would wrap, so the default statistics
    // are returned instead.
    if (n == 0 || n > 0xFFFF) return s;
    s.Moyenne = NoteCumulDiviserParNombre(somme, uint16_t(n));
    ListeNotesEcartsMoyens(liste, s.EcartDessus, s.EcartDessous, s.Moyenne, 0);
    return s;
}

void ContribuerDevoir(SommesProfMetaMatiere& s, const StatistiquesDevoir& ancienne, const StatistiquesDevoir& nouvelle,
                      TNote c) {
    // A numeric mean means the test counts in the sums on that side of the change. The four
    // combinations give nothing, an entry, a replacement or a removal. The same coefficient serves
    // for taking out and putting in, so the old contribution must have been entered with it.
    const bool ancienneNumerique = NoteEstNumerique(ancienne.Moyenne);
    const bool nouvelleNumerique = NoteEstNumerique(nouvelle.Moyenne);
    const auto produit = [c](TNote v) { return NoteMultiplierCoefficient(v, c); };
    const auto retirer = [&] {
        s.Moyennes = NoteCumulEcart(s.Moyennes, produit(ancienne.Moyenne));
        s.EcartsDessus = NoteCumulEcart(s.EcartsDessus, produit(ancienne.EcartDessus));
        s.EcartsDessous = NoteCumulEcart(s.EcartsDessous, produit(ancienne.EcartDessous));
    };
    const auto ajouter = [&] {
        s.Moyennes = NoteCumulAdditionner(s.Moyennes, produit(nouvelle.Moyenne));
        s.EcartsDessus = NoteCumulAdditionner(s.EcartsDessus, produit(nouvelle.EcartDessus));
        s.EcartsDessous = NoteCumulAdditionner(s.EcartsDessous, produit(nouvelle.EcartDessous));
    };
    if (!ancienneNumerique) {
        if (!nouvelleNumerique) return;
        ajouter();
        s.Coefficients = NoteCumulAdditionner(s.Coefficients, c);
        return;
    }
    // When the sum of coefficients equals this test's own, the test is taken to be the only one in
    // the record. Its products are then written outright rather than subtracted and added, so no
    // rounding remainder builds up. With coefficient 2 and a mean going from 12 to 14, Moyennes
    // becomes 28 directly.
    const bool seulDevoir = s.Coefficients == TNoteCumul(c);
    if (!nouvelleNumerique && seulDevoir) {
        s = SommesProfMetaMatiere{};
    } else if (seulDevoir) {
        s.Moyennes = produit(nouvelle.Moyenne);
        s.EcartsDessus = produit(nouvelle.EcartDessus);
        s.EcartsDessous = produit(nouvelle.EcartDessous);
    } else if (nouvelleNumerique) {
        // The coefficient sum is left alone here, since the test stays in the record and only its
        // values change.
        retirer();
        ajouter();
    } else {
        retirer();
        s.Coefficients = NoteCumulEcart(s.Coefficients, c);
    }
}

bool DistributionDesSommes(const SommesProfMetaMatiere& s, DistributionNotes& d) {
    // Guards the three divisions. As an example, means of 12 with coefficient 1 and 15 with
    // coefficient 2 are stored as 42 over 3 and give 14.
    if (s.Coefficients == 0) return false;
    d.Moyenne = NoteCumulDiviser(s.Moyennes, s.Coefficients);
    d.EcartDessus = NoteCumulDiviser(s.EcartsDessus, s.Coefficients);
    d.EcartDessous = NoteCumulDiviser(s.EcartsDessous, s.Coefficients);
    return true;
}

TNote NoteHarmoniseeVers(TNote note, const StatistiquesDevoir& devoir, const DistributionNotes& propre,
                         const DistributionNotes& autre) {
    TNote moyenne = 0, dessus = 0, dessous = 0;
    CalculerParametresHarmonisation(devoir.Moyenne, devoir.EcartDessus, devoir.EcartDessous, propre.Moyenne,
                                    propre.EcartDessus, propre.EcartDessous, autre.Moyenne, autre.EcartDessus,
                                    autre.EcartDessous, moyenne, dessus, dessous);
    // A spread of the teacher's own that is 0 gives no scale: the mark goes to the target mean
    // rather than being multiplied by a code.
    if (!NoteEstNumerique(dessus)) dessus = 0;
    // The two sides are checked separately, so a missing scale on one side of the mean leaves the
    // other in use.
    if (!NoteEstNumerique(dessous)) dessous = 0;
    return NoteHarmoniser(note, devoir.Moyenne, devoir.EcartDessus, devoir.EcartDessous, moyenne, dessus, dessous);
}

// `n` counts the pupil's own mark as well as the harmonised ones. With a mark of 10 and a single
// harmonised mark of 13, n is 2, the weight is (10 - 2) / 4 = 2 and the result is (13 + 20) / 3 =
// 11. By n = 6 the formula would reach a weight of 1, which is the plain mean used above 5.
TNote CombinerHarmonisations(TNote note, TNoteCumul somme, uint32_t n) {
    if (n <= 1) return note;
    if (n > 5) return NoteCumulDiviserParNombre(NoteCumulAdditionner(somme, note), uint16_t(n > 0xFFFF ? 0xFFFF : n));
    // The pupil's own mark weighs 2.00, 1.75, 1.50 or 1.25 for 2 to 5 marks.
    const double poids = (10.0 - n) / 4.0;
    const TNoteCumul p = ReelEnNoteCumul(poids);
    const TNoteCumul diviseur = ReelEnNoteCumul(n - 1 + poids);
    return NoteCumulDiviser(NoteCumulAdditionner(somme, NoteMultiplierCoefficient(note, uint16_t(p))), diviseur);
}

// ---- The table.

DescriptionTable DescriptionRelationsProfMetaMatiere() {
    DescriptionTable d;
    DecrireEnregistrement<RelationProfMetaMatiere>(d);
    d.Tag = ".RPM";
    d.NumeroTable = kNumeroTableRelationProfMetaMatiere;
    d.EmplacementCompteur = 18;
    d.OctetCommande = 0x1B;
    d.TailleDisque = kTailleDisqueRelationProfMetaMatiere;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleDisqueRelationProfMetaMatiere, DecoderRelationProfMetaMatiere}};
    d.Coder = CoderRelationProfMetaMatiere;
    d.NombreIndex = 5;
    d.DefinirIndex = DefinirIndexRelationProfMetaMatiere;
    d.InsererLu = InsererLuRelationProfMetaMatiere;
    d.CreationSansMarque = true;
    return d;
}

TVL_DEFINIR_UNITE(RelationProfMetaMatiere, RelationsProfMetaMatiere, RelationProfMetaMatiereCourante, *UniteRelationProfMetaMatiere)

void RelationProfMetaMatiereCreer(uint32_t professeur, uint32_t metaMatiere, uint32_t niveau) {
    if (!TableRelationProfMetaMatiere()) return;
    RelationProfMetaMatiere r;
    // Must come before the assignments: the struct has no default values, so its sums and other
    // fields would otherwise be indeterminate.
    RelationsProfMetaMatiereInitialiserEnregistrement(r);
    r.Professeur = professeur;
    r.MetaMatiere = metaMatiere;
    r.Niveau = niveau;
    UniteRelationProfMetaMatiere->Creer(&r, CM_CREER_RELATION_PROF_METAMATIERE, [&] {
        return ProfesseursRelationProfMetaMatiere().Existe(professeur) && MetaMatieresRelationProfMetaMatiere.Existe(metaMatiere) && NiveauxRelationProfMetaMatiere.Existe(niveau);
    });
}

// Writes over the current record, so the table has to be on the right one. Callers copy the
// current record, change its sums and pass the copy back without moving in between.
bool RelationProfMetaMatiereModifier(const RelationProfMetaMatiere& r) {
    return TableRelationProfMetaMatiere() && UniteRelationProfMetaMatiere->Modifier(&r, CM_MODIFIER_RELATION_PROF_METAMATIERE);
}

void RelationProfMetaMatiereSupprimer() {
    if (TableRelationProfMetaMatiere()) UniteRelationProfMetaMatiere->Supprimer(CM_SUPPRIMER_RELATION_PROF_METAMATIERE);
}

bool RelationProfMetaMatiereChercher(uint32_t professeur, uint32_t metaMatiere, uint32_t niveau) {
    if (!TableRelationProfMetaMatiere()) return false;
    // These writes replace the key fields in the current record's buffer. A caller that still
    // needs the former record saves the position first.
    C_RelationProfMetaMatiere().Professeur = professeur;
    C_RelationProfMetaMatiere().MetaMatiere = metaMatiere;
    C_RelationProfMetaMatiere().Niveau = niveau;
    return UniteRelationProfMetaMatiere->Chercher(kIndexTriple);
}

bool RelationProfMetaMatiereDuService() {
    const TripleService t = TripleDuServiceCourant();
    return RelationProfMetaMatiereChercher(t.Professeur, t.MetaMatiere, t.Niveau);
}

uint32_t PremierServiceDuDevoir(uint32_t devoir) {
    TTableStockage* liens = UniteRelationsDevoirService().Table();
    if (!liens || devoir == 0) return 0;
    RelationDevoirService& cle = RelationDevoirServiceCourante();
    cle.Devoir = devoir;
    // Service 0 sorts ahead of the real ones, so the walk begins at the test's first link and goes
    // on while the test stays the same.
    cle.Service = 0;
    uint32_t premier = 0;
    ParcourirIndex(
        liens, kIndexLiensParDevoir, true, false, [&] { return RelationDevoirServiceCourante().Devoir == devoir; },
        [] {
            // Stays false when the service cannot be reached, so a link to a missing service is
            // passed over like one whose Genre is not 0.
            bool ordinaire = false;
            SurEnregistrement(UniteServices(), RelationDevoirServiceCourante().Service,
                              [&] { ordinaire = ServiceCourant().Genre == 0; });
            return ordinaire;
        },
        [&] {
            premier = RelationDevoirServiceCourante().Service;
            return true;
        });
    return premier;
}

bool RelationProfMetaMatiereDuDevoir(uint32_t devoir, bool creer) {
    TripleService t;
    if (!TableRelationProfMetaMatiere() || !LireTriple(PremierServiceDuDevoir(devoir), t)) return false;
    if (RelationProfMetaMatiereChercher(t.Professeur, t.MetaMatiere, t.Niveau)) return true;
    if (!creer) return false;
    RelationProfMetaMatiereCreer(t.Professeur, t.MetaMatiere, t.Niveau);
    // The search is repeated because the creation may have been refused, for instance when the
    // level no longer exists. On True the record is current, and callers read it through
    // C_RelationProfMetaMatiere.
    return RelationProfMetaMatiereChercher(t.Professeur, t.MetaMatiere, t.Niveau);
}

bool ProfesseurParcourirRelationsMetaMatiere(uint32_t professeur, RappelRelationProfMetaMatiere rappel, void* donnees) {
    RelationProfMetaMatiere cle{};
    cle.Professeur = professeur;
    const auto lus = LireRelationProfMetaMatiere(kIndexProfesseurRelationProfMetaMatiere, cle, [professeur](const RelationProfMetaMatiere& r) { return r.Professeur == professeur; });
    TPositionSauvee position(TableRelationProfMetaMatiere());
    for (const RelationProfMetaMatiere& r : lus) {
        // The list was read beforehand and the callback may have changed the table, so a record
        // that can no longer be reached is skipped.
        if (!StockageAllerAuRecord(TableRelationProfMetaMatiere(), uint32_t(r.CleFichier))) continue;
        bool arret = false;
        // The callback runs only if the subject can be positioned. Otherwise `arret` stays false
        // and the walk goes on.
        SurEnregistrement(UniteMetaMatieres(), r.MetaMatiere, [&] { arret = rappel(donnees); });
        if (arret) return true;
    }
    return false;
}

StatistiquesDevoir StatistiquesDevoirDepuisNotes(uint32_t devoir) {
    std::vector<TNote> notes;
    // Without a marks table the list stays empty, and the result is the statistics of a test that
    // has no numeric mark.
    if (UniteNotesDEleve().Table())
        NotesDEleveParcourirDevoirDonne(
            devoir,
            [](void* n) {
                static_cast<std::vector<TNote>*>(n)->push_back(NoteDEleveCourante().Note);
                return false;
            },
            &notes);
    return CalculerStatistiquesDevoir(notes);
}

TNote CoefficientDuDevoir(uint32_t devoir) { return NotesDonnees.CoefficientDevoir(devoir); }

void RelationsProfMetaMatiereAjusterDevoir(uint32_t devoir, const StatistiquesDevoir& ancienne,
                                           const StatistiquesDevoir& nouvelle, TNote coefficient) {
    // These checks come before the record is looked up with creation allowed, so a change that
    // moves nothing creates no record.
    if (!NoteEstNumerique(ancienne.Moyenne) && !NoteEstNumerique(nouvelle.Moyenne)) return;
    if (ancienne == nouvelle || !TableRelationProfMetaMatiere()) return;
    TPositionSauvee position(TableRelationProfMetaMatiere());
    if (!RelationProfMetaMatiereDuDevoir(devoir, true)) return;
    RelationProfMetaMatiere r = C_RelationProfMetaMatiere();
    ContribuerDevoir(r.Sommes, ancienne, nouvelle, coefficient);
    RelationProfMetaMatiereModifier(r);
}

void RelationsProfMetaMatiereAjusterCompteur() {
    if (!TableRelationProfMetaMatiere()) return;
    const uint32_t avant = UniteRelationProfMetaMatiere->Compteur();
    UniteRelationProfMetaMatiere->AjusterDernierIdent();
    // A base whose counter fell behind its records cannot be trusted with its sums either.
    if (UniteRelationProfMetaMatiere->Compteur() != avant) RelationsProfMetaMatiereRecalculer();
}

void ProfesseurRecalculerRelationsMetaMatiere(uint32_t professeur) {
    // Reconstruire reads 0 as a request for every teacher, so a missing teacher has to be stopped
    // here or the whole table would be rebuilt.
    if (professeur != 0) Reconstruire(professeur);
}

void RelationsProfMetaMatiereRecalculer() { Reconstruire(0); }

bool RelationsProfParcourirHarmonisations(uint32_t devoir, const StatistiquesDevoir& statistiques, TNote note,
                                          RappelHarmonisation rappel, void* donnees) {
    TripleService t;
    if (!TableRelationProfMetaMatiere() || !NoteEstNumerique(statistiques.Moyenne) || !LireTriple(PremierServiceDuDevoir(devoir), t)) return false;
    if (t.MetaMatiere == 0) return false;
    const bool parNiveau = TroisiemeMoyenne.FormeActive == 1;
    // The records of the reference subject: of the level by teacher, or by teacher then level.
    RelationProfMetaMatiere cle{};
    cle.MetaMatiere = t.MetaMatiere;
    cle.Niveau = parNiveau ? t.Niveau : 0;
    // The index and the stop condition go together: form 1 stays within one subject and level,
    // while the other forms cover the subject with each teacher's levels side by side.
    const auto lus = LireRelationProfMetaMatiere(parNiveau ? kIndexTriple : kIndexMetaMatiereProfesseur, cle, [&](const RelationProfMetaMatiere& r) {
        return r.MetaMatiere == t.MetaMatiere && (!parNiveau || r.Niveau == t.Niveau);
    });
    // The test's own teacher is summed over the same range as the others, so that the two
    // distributions compared cover the same levels.
    SommesProfMetaMatiere propres{};
    for (const RelationProfMetaMatiere& r : lus)
        if (r.Professeur == t.Professeur) AjouterRelationProfMetaMatiere(propres, r.Sommes);
    DistributionNotes propre;
    if (!DistributionDesSommes(propres, propre)) return false;

    TPositionSauvee position(TableRelationProfMetaMatiere());
    bool reponse = false;
    // Consecutive records of one teacher make one distribution, passed on when the next teacher's
    // first record is reached or the walk ends.
    SommesProfMetaMatiere autres{};
    uint32_t dernier = 0;
    // Closes the group of the teacher just walked. `dernier` is 0 before the first group, so the
    // first change of teacher calls nothing. The position is saved around the callback, which sees
    // the table on that teacher's last record.
    const auto appeler = [&] {
        DistributionNotes autre;
        if (dernier == 0 || !DistributionDesSommes(autres, autre)) return false;
        TPositionSauvee surAutre(TableRelationProfMetaMatiere());
        StockageAllerAuRecord(TableRelationProfMetaMatiere(), dernier);
        reponse = rappel(NoteHarmoniseeVers(note, statistiques, propre, autre), donnees);
        return reponse;
    };
    uint32_t professeur = 0;
    for (const RelationProfMetaMatiere& r : lus) {
        if (r.Professeur == t.Professeur || r.Sommes.Coefficients == 0) continue;
        if (r.Professeur != professeur) {
            // The finished group is passed on before its sums are cleared. With records B level 1,
            // B level 2 and C level 1, reaching C hands over B's two levels together.
            if (appeler()) return true;
            autres = {};
            professeur = r.Professeur;
        }
        AjouterRelationProfMetaMatiere(autres, r.Sommes);
        dernier = uint32_t(r.CleFichier);
    }
    // The last teacher has no successor to trigger the call, so C in that example is handed over
    // here. The return value is not needed because `reponse` already holds it.
    appeler();
    return reponse;
}

TNote NoteHarmoniserSelonRelationsProf(uint32_t devoir, const StatistiquesDevoir& statistiques, TNote note) {
    if (!NoteEstNumerique(note) || TroisiemeMoyenne.FormeActive == 0) return note;
    struct Cumul {
        TNoteCumul Somme = 0;
        // Starts at 1 for the pupil's own mark. If no other teacher is found it stays there, and
        // CombinerHarmonisations returns the mark as it is.
        uint32_t N = 1;
    } cumul;
    RelationsProfParcourirHarmonisations(
        devoir, statistiques, note,
        [](TNote h, void* d) {
            auto& c = *static_cast<Cumul*>(d);
            c.Somme = NoteCumulAdditionner(c.Somme, h);
            ++c.N;
            // False keeps the walk going, so that each teacher found enters the mean.
            return false;
        },
        &cumul);
    return CombinerHarmonisations(note, cumul.Somme, cumul.N);
}

void InitialiserRelationsProfMetaMatiere() {
    TroisiemeMoyenne = ParametresTroisiemeMoyenne{};
    ConstruireUnite(UniteRelationProfMetaMatiere, DescriptionRelationsProfMetaMatiere());
    NiveauxRelationProfMetaMatiere = VoisineDeUnite(UniteNiveaux);
    MetaMatieresRelationProfMetaMatiere = VoisineDeUnite(UniteMetaMatieres);
}

void FinaliserRelationsProfMetaMatiere() {
    UniteRelationProfMetaMatiere.reset();
    TroisiemeMoyenne = ParametresTroisiemeMoyenne{};
}

} // namespace tvl
