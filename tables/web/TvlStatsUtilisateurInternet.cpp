/*
 * Loads, saves and walks the web connection records, and keeps their link to the guardians table.
 * On disk a guardian is an Ident, in memory a record number: DecoderStatsUtilisateur and
 * CoderStatsUtilisateur convert between the two through VoisineResponsablesStatsUtilisateur, which
 * must therefore be set before the table is built. While the unit is running, a subscription to
 * guardian deletions calls OublierResponsableStatsUtilisateur, so that no connection keeps a
 * number that may be reused. The two decoders differ only in the audience codes they expect.
 */
#include "tables/web/TvlStatsUtilisateurInternet.h"

#include <cstring>
#include <memory>
#include <vector>

#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "foundation/Trace.h"
#include "recordstore/Stockage.h"
#include "tables/CatalogueTables.h"
#include "tables/CrochetsTables.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/ShortString.h"
#include "tables/temps/CalendrierAnnee.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexCleStatsUtilisateur = 2, kIndexPersonneStatsUtilisateur = 3, kIndexPublicStatsUtilisateur = 4;

// The same name subscribes and unsubscribes; if the two differed, the deletion handler would stay
// registered after the unit ends.
const char* const kAbonneStatsUtilisateur = "StatsUtilisateurInternet";

std::unique_ptr<TUniteTable> Unite_StatsUtilisateur;
TableVoisine VoisineResponsablesStatsUtilisateur;

void DecoderStatsUtilisateur(const uint8_t* d, StatUtilisateurInternet& r, bool ancien) {
    StatsUtilisateurInternetDepuisDisque(d, r, ancien);
    const uint32_t identResponsable = LireU32(d + 8);
    r.Personne = identResponsable ? NumeroDepuisIdentLu(VoisineResponsablesStatsUtilisateur, identResponsable) : 0;
    // An Ident that finds no guardian is a fault for parents only, and it is reported ahead of the
    // other checks. An Ident of 0 is not an unknown guardian: it names none.
    const bool inconnu = r.Public == kPublicParents && identResponsable != 0 && r.Personne == 0;
    // What does not hold is said as the record arrives; the figures leave it out themselves.
    const std::string defaut = inconnu ? "son responsable " + std::to_string(identResponsable) + " n'existe pas"
                                                            : DefautStatUtilisateurInternet(r, LireCalendrier().PremierJour);
    if (!defaut.empty())
        TraceurParDefaut()->TracerLigne("Connexion " + std::to_string(r.Ident) + " du fichier .STU hors des chiffres : " + defaut);
}

bool DecoderStatsUtilisateurCourant(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderStatsUtilisateur(d, *static_cast<StatUtilisateurInternet*>(m), false);
    return true;
}

bool DecoderStatsUtilisateurAncien(const uint8_t* d, void* m, const DescriptionTable&) {
    DecoderStatsUtilisateur(d, *static_cast<StatUtilisateurInternet*>(m), true);
    return true;
}

void CoderStatsUtilisateur(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const StatUtilisateurInternet*>(m);
    StatsUtilisateurInternetVersDisque(r, d);
    // Has to follow StatsUtilisateurInternetVersDisque, which clears the whole image and leaves 0
    // here. SansPersonne wins over Personne, which may still hold the number of a deleted record.
    EcrireU32(r.SansPersonne ? 0 : IdentPourDisque(VoisineResponsablesStatsUtilisateur, r.Personne), d + 8);
}

void DefinirIndexStatsUtilisateur(TTableStockage* t) {
    const auto& b = EnregistrementCourant<StatUtilisateurInternet>(t);
    // One account is an audience, a guardians record and a rank, so the two guardians of one
    // record, ranks 1 and 2, have distinct keys.
    StockageDefinirIndex(t, kIndexPersonneStatsUtilisateur, 3, true);
    StockageDefinirPartieCle(t, kIndexPersonneStatsUtilisateur, 1, &b.Public, 1, ComparerOctet);
    StockageDefinirPartieCle(t, kIndexPersonneStatsUtilisateur, 2, &b.Personne, 4, ComparerCardinal);
    StockageDefinirPartieCle(t, kIndexPersonneStatsUtilisateur, 3, &b.RangPersonne, 4, ComparerEntier);
    StockageDefinirIndex(t, kIndexPublicStatsUtilisateur, 1, false);
    StockageDefinirPartieCle(t, kIndexPublicStatsUtilisateur, 1, &b.Public, 1, ComparerOctet);
}

// A record the store refuses (an Ident or an account held twice) is not added and the base still
// opens: the server, not this program, wrote it.
void InsererStatsUtilisateur(void* m, uint32_t) {
    TTableStockage* t = Unite_StatsUtilisateur->Table();
    std::memcpy(t, m, sizeof(StatUtilisateurInternet));
    StockageAjouterRecord(t);
    if (StockageStatut != 1)
        TraceurParDefaut()->TracerLigne("Connexion " + std::to_string(static_cast<StatUtilisateurInternet*>(m)->Ident) +
                                        " du fichier .STU non ajout\xE9" "e : elle en double une autre");
}

// A guardians record deleted: the connections that named it name none, in memory only (the
// server's record is not this program's to journal), as the stored file would read them, so that
// the record handed out again at that number inherits nothing.
void OublierResponsableStatsUtilisateur(uint32_t responsables) {
    TTableStockage* t = Unite_StatsUtilisateur ? Unite_StatsUtilisateur->Table() : nullptr;
    // With 0 the walk below would pick up every record that already names nobody.
    if (!t || responsables == 0) return;
    // The numbers are gathered first because Personne is part of an index key: changing it during
    // the walk would move records under the walk.
    std::vector<uint32_t> numeros;
    ParcourirNumeros(t, [&] {
        if (StatUtilisateurInternetCourant().Personne == responsables) numeros.push_back(StockageNumeroRecordCourant(t));
        return false;
    });
    TPositionSauvee position(t);
    for (uint32_t numero : numeros) {
        if (!StockageAllerAuRecord(t, numero)) continue;
        StatUtilisateurInternetCourant().Personne = 0;
        StockageModifierRecord(t);
        // Success is 0 here, whereas StockageAjouterRecord reports it as 1.
        if (StockageStatut == 0) continue;
        // another record already names nobody at that rank: this one keeps its place in the indexes,
        // for the server's later notices to find it, and says it names nobody
        StockageAllerAuRecord(t, numero);
        // Going back to the record restored its old Personne, so its key does not change and this
        // second write cannot collide. Example: if (parents, 0, rank 1) is taken, a record at
        // (parents, 7, rank 1) keeps 7 and gets the flag.
        StatUtilisateurInternetCourant().SansPersonne = 1;
        StockageModifierRecord(t);
    }
}

// Finds the calendar year a month belongs to in a school year spanning two. With a start on 1
// September 2023, October is in 2023, while February, coming before month 9, is in 2024 and has 29
// days. If the start date cannot be decoded, 2001 is used, a common year, so February has 28.
int JoursDuMoisStatistiques(int mois, double premiereDate) {
    int32_t annee, moisDebut, jour;
    DecoderDate(premiereDate, annee, moisDebut, jour);
    if (annee < 1 || moisDebut < 1 || moisDebut > 12) return JoursDuMois(2001, mois);
    return JoursDuMois(mois < moisDebut ? annee + 1 : annee, mois);
}

} // namespace

// Any other old code gives 0, which EstPublicInternet rejects, so the record is reported as faulty
// and not taken for another audience. The page-hits table translates its codes here too.
uint8_t PublicInternetAncien(uint8_t code) {
    if (code == 0) return kPublicParents;
    if (code == 1) return kPublicProfesseurs;
    return 0;
}

void StatsUtilisateurInternetVersDisque(const StatUtilisateurInternet& r, uint8_t* d) {
    std::memset(d, 0, kTailleStatsUtilisateurInternetDisque);
    EcrireU32(r.Ident, d);
    d[4] = r.Public;
    EcrireU32(0, d + 8);
    EcrireU32(static_cast<uint32_t>(r.RangPersonne), d + 12);
    for (int m = 0; m < 12; ++m) EcrireU32(r.Jours[m], d + 16 + 4 * m);
}

// Personne stays 0 because this function does not consult the guardians table;
// DecoderStatsUtilisateur reads bytes 8 to 11 itself and fills it in afterwards.
void StatsUtilisateurInternetDepuisDisque(const uint8_t* d, StatUtilisateurInternet& r, bool ancien) {
    r.Ident = LireU32(d);
    r.Public = ancien ? PublicInternetAncien(d[4]) : d[4];
    r.SansPersonne = 0;
    r.Personne = 0;
    r.RangPersonne = static_cast<int32_t>(LireU32(d + 12));
    for (int m = 0; m < 12; ++m) r.Jours[m] = LireU32(d + 16 + 4 * m);
}

std::string DefautStatUtilisateurInternet(const StatUtilisateurInternet& r, double premiereDate) {
    if (!EstPublicInternet(r.Public)) return "public " + std::to_string(r.Public);
    // The rank is checked for parents only; other audiences may hold any value there.
    if (r.Public == kPublicParents && r.RangPersonne != 1 && r.RangPersonne != 2)
        return "rang de responsable " + std::to_string(r.RangPersonne);
    for (int m = 1; m <= 12; ++m) {
        const uint32_t jours = r.Jours[m - 1];
        const int n = JoursDuMoisStatistiques(m, premiereDate);
        // bit 0 is no day; bits past the month's last day are days it lacks
        const uint32_t permis = n >= 31 ? 0xFFFFFFFEu : ((uint32_t(1) << (n + 1)) - 2);
        // For a month of 28 days permis is 0x1FFFFFFE, bits 1 to 28, so a connection on day 29 is
        // a fault. Months of 31 days have their own case because shifting a 32-bit value by 32 is
        // undefined.
        if (jours & ~permis) return "jour inexistant au mois " + std::to_string(m);
    }
    return {};
}

DescriptionTable DescriptionStatsUtilisateurInternet() {
    DescriptionTable d;
    DecrireEnregistrement<StatUtilisateurInternet>(d);
    d.Tag = ".STU";
    d.NumeroTable = kNumeroTableStatsUtilisateurInternet;
    d.EmplacementCompteur = kNumeroTableStatsUtilisateurInternet;
    d.OctetCommande = 0x78;
    d.TailleDisque = kTailleStatsUtilisateurInternetDisque;
    d.Dispositions = {{{0, 0, 0, 0}, kTailleStatsUtilisateurInternetDisque, DecoderStatsUtilisateurAncien},
                      {{8, 0, 0, 0}, kTailleStatsUtilisateurInternetDisque, DecoderStatsUtilisateurCourant}};
    d.Coder = CoderStatsUtilisateur;
    d.NombreIndex = 4;
    d.DefinirIndex = DefinirIndexStatsUtilisateur;
    d.IndexCleFichier = kIndexCleStatsUtilisateur;
    d.InsererLu = InsererStatsUtilisateur;
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(StatUtilisateurInternet, StatsUtilisateurInternet, StatUtilisateurInternetCourant, *Unite_StatsUtilisateur)

void StatsUtilisateurInternetParcourirPublic(uint8_t public_, const std::function<void(const StatUtilisateurInternet&)>& action) {
    TTableStockage* t = Unite_StatsUtilisateur ? Unite_StatsUtilisateur->Table() : nullptr;
    if (!t) return;
    TPositionSauvee position(t);
    StatUtilisateurInternet& b = StatUtilisateurInternetCourant();
    // The current record doubles as the search key; only Public counts in this index, and the
    // clearing removes what the previous record left.
    std::memset(&b, 0, sizeof b);
    b.Public = public_;
    StockageChercherCle(t, kIndexPublicStatsUtilisateur);
    // The index is sorted by audience, so the first record of another one ends the walk.
    for (bool ok = StockageStatut > 0; ok && b.Public == public_; ok = StockageAllerAuSuivant(t, kIndexPublicStatsUtilisateur)) {
        const StatUtilisateurInternet r = b;
        action(r);
    }
}

void InitialiserStatsUtilisateurInternet() {
    // Comes before the table is built, since decoding and saving both look guardians up through
    // it.
    VoisineResponsablesStatsUtilisateur = VoisineParTag(".REP");
    ConstruireUnite(Unite_StatsUtilisateur, DescriptionStatsUtilisateurInternet());
    EvenementsDe(".REP").AbonnerSuppression(kAbonneStatsUtilisateur, OublierResponsableStatsUtilisateur);
}

void FinaliserStatsUtilisateurInternet() {
    // Unsubscribing comes first, so no guardian deletion is passed on to a table being destroyed.
    EvenementsEnregistrements.Desabonner(kAbonneStatsUtilisateur);
    Unite_StatsUtilisateur.reset();
}

} // namespace tvl
