/*
 * Turns the stored web usage records into connection counts, monthly averages and page shares,
 * then describes the statistics page as an ordered list of elements. Connection figures pass
 * through one filter, PourChaqueConnexionComptee, which drops records and weighs parents by shared
 * login; page rates pass through TauxPagesEntre. Data is indexed by calendar month but shown by
 * school-year position, and two small functions convert between them. The tables from
 * PreparerTablesStatistiques must exist before DecrirePageStatistiques runs, since it takes its
 * names and colours from them. No figure is kept between calls, so a new call walks the records
 * again.
 */
#include "tables/web/TvlStatsConnexionInternet.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "objectdb/Traduction.h"
#include "platform/windows/Collation.h"
#include "recordstore/Stockage.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/web/DefautsPublication.h"
#include "tables/web/TvlPublicationSurInternet.h"
#include "tables/web/TvlStatsPageInternet.h"
#include "tables/web/TvlStatsUtilisateurInternet.h"

namespace tvl {

namespace {

// The parents' web accounts as the guardians hold them: for each login (upper case) the number of
// guardians holding it with a password set, and the login of each such guardian. Read in one walk
// of the guardians for each figure; no password is read, only whether one is set.
struct ComptesParentsStats {
    std::unordered_map<std::string, int> Detenteurs;
    // Filled together with Detenteurs, so a login found here has a count of at least 1; Poids
    // relies on that when it calls at().
    std::unordered_map<uint64_t, std::string> LoginDe; // (record << 1) | (rank - 1)

    // Packs record and rank into one key: record 5 gives 10 for rank 1 and 11 for rank 2. The
    // widening to 64 bits comes before the shift, so a large record number loses no bit.
    static uint64_t Cle(uint32_t numero, int32_t rang) { return uint64_t(numero) << 1 | uint64_t(rang == 2 ? 1 : 0); }
    // n, the weight of a parents' connection of that guardian; 0 when it counts nowhere.
    int Poids(uint32_t numero, int32_t rang) const {
        const auto login = LoginDe.find(Cle(numero, rang));
        if (login == LoginDe.end()) return 0;
        return Detenteurs.at(login->second);
    }
};

ComptesParentsStats LireComptesParentsStats() {
    ComptesParentsStats comptes;
    ResponsablesParcourir(
        [](void* p) {
            auto& c = *static_cast<ComptesParentsStats*>(p);
            const uint32_t numero = StockageNumeroRecordCourant(UniteResponsables().Table());
            // A guardian record carries up to two people, each with their own login. If both ranks
            // hold the same login, they count as two holders.
            for (uint32_t rang = 1; rang <= 2; ++rang) {
                std::string login;
                LireLoginResponsable(rang, login);
                if (login.empty() || !ResponsableAMotDePasse(rang)) continue;
                login = win::UpperCase1252(login);
                // The count must be raised before the next line, which moves the string away.
                ++c.Detenteurs[login];
                c.LoginDe.emplace(ComptesParentsStats::Cle(numero, static_cast<int32_t>(rang)), std::move(login));
            }
            // False lets the walk go on to the next guardian; True would stop it.
            return false;
        },
        &comptes);
    return comptes;
}

// The floor drops any time of day, so the year's bounds compare as whole days.
double PremiereDateStats() { return std::floor(LireCalendrier().PremierJour); }

// The weight n of each counted record of the audience (1 outside the parents), 0 for a record left
// out; the action sees only the counted ones.
template <class F>
void PourChaqueConnexionComptee(uint8_t public_, F&& action) {
    if (!EstPublicInternet(public_)) return;
    const double premiere = PremiereDateStats();
    ComptesParentsStats comptes;
    // The guardians are walked only for the parents' audience; the others have weight 1 and need
    // no accounts.
    if (public_ == kPublicParents) comptes = LireComptesParentsStats();
    StatsUtilisateurInternetParcourirPublic(public_, [&](const StatUtilisateurInternet& r) {
        if (!DefautStatUtilisateurInternet(r, premiere).empty()) return;
        // A parent record tied to no person, or to a guardian absent from the accounts, gets 0 and
        // is skipped. This also guarantees n > 0 for the actions, which divide by it.
        const int n = public_ == kPublicParents ? (r.Personne && !r.SansPersonne ? comptes.Poids(r.Personne, r.RangPersonne) : 0) : 1;
        if (n > 0) action(r, n);
    });
}

// Day d is held in bit d, so bit 0 stands for no day and is masked out: the value 0b1011 gives 2
// days, 1 and 3.
int NombreJours(uint32_t jours) { return std::popcount(jours & 0xFFFFFFFEu); }

// Share of each page kind in the visits between two dates, in percent. An unknown audience,
// reversed dates or a period without visits gives all zeros.
std::array<int32_t, 36> TauxPagesEntre(uint8_t public_, double debut, double fin) {
    std::array<double, 36> lectures{};
    double total = 0;
    std::array<int32_t, 36> taux{};
    if (!EstPublicInternet(public_) || fin < debut) return taux;
    StatsPageInternetParcourirPublic(public_, debut, fin, [&](const StatPageInternet& r) {
        if (!DefautStatPageInternet(r).empty()) return;
        // Page indexes the 36 entries directly, so it must be below 36 once the record has passed
        // the test above.
        lectures[r.Page] += r.Visites;
        total += r.Visites;
    });
    if (total == 0) return taux;
    // Each share is rounded alone, so the sum can miss 100: three pages with one visit each give
    // 33, 33 and 33.
    for (size_t i = 0; i < taux.size(); ++i) taux[i] = ArrondiPlusProche(lectures[i] * 100 / total);
    return taux;
}

// Red goes in the low byte and blue in the third: (153, 204, 51) gives 0x33CC99.
uint32_t CouleurRgb(uint8_t r, uint8_t g, uint8_t b) { return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16; }

// Half the maximum, rounded down, so 7 gives 3. A maximum of 1 would give a step of 0 and keeps 1
// instead; 0 stays 0.
int32_t PasGraduation(int32_t maximum) { return maximum / 2 >= 1 ? maximum / 2 : maximum; }

} // namespace

int32_t ArrondiPlusProche(double x) {
    // NaN and infinities become 0, since converting them to an integer is undefined.
    if (!std::isfinite(x)) return 0;
    const double bas = std::floor(x), reste = x - bas;
    // a sum of sixths or tenths that makes a half lands a hair beside it: still a half
    const bool moitie = std::fabs(reste - 0.5) <= 1e-9;
    double r = bas;
    // A half goes up only from an odd floor: 2.5 gives 2 and 3.5 gives 4. The test is != 0 because
    // fmod keeps the sign: for -2.5 the floor is -3, fmod gives -1, and the result is -2.
    if ((!moitie && reste > 0.5) || (moitie && std::fmod(bas, 2.0) != 0)) r = bas + 1;
    // The clamp comes before the cast because an out-of-range conversion is undefined.
    return static_cast<int32_t>(std::clamp(r, -2147483648.0, 2147483647.0));
}

int MoisDebutAnneeStatistiques() {
    int32_t annee, mois, jour;
    DecoderDate(PremiereDateStats(), annee, mois, jour);
    // September is the fallback when the decoded month is not a real one.
    return mois >= 1 && mois <= 12 ? mois : 9;
}

// With a year starting in month 9, position 1 gives (1 + 9 - 2) % 12 + 1 = 9 and position 5 gives
// 1, January.
int MoisDePositionStatistiques(int position, int debut) { return (position + debut - 2) % 12 + 1; }

// Inverse of the function above. Adding 12 keeps the remainder from going negative: January in a
// year starting in 9 gives (1 - 9 + 12) % 12 + 1 = 5.
int PositionDuMoisStatistiques(int mois, int debut) { return (mois - debut + 12) % 12 + 1; }

int32_t NombreComptesParents() {
    const ComptesParentsStats comptes = LireComptesParentsStats();
    double somme = 0;
    // The holders of one login add up to 1 together: three holders give 3 times 1/3, one account.
    for (const auto& [cle, login] : comptes.LoginDe) somme += 1.0 / comptes.Detenteurs.at(login);
    return ArrondiPlusProche(somme);
}

int32_t NombreConnectes(uint8_t public_) {
    double somme = 0;
    // Only holders with a counted record add their part, so a shared account can be partial: one
    // of two holders gives 0.5, which alone rounds to 0.
    PourChaqueConnexionComptee(public_, [&](const StatUtilisateurInternet&, int n) { somme += 1.0 / n; });
    return ArrondiPlusProche(somme);
}

std::array<FrequentationDuMois, 12> FrequentationMensuelle(uint8_t public_) {
    std::array<double, 12> total{}, utilisateurs{};
    PourChaqueConnexionComptee(public_, [&](const StatUtilisateurInternet& r, int n) {
        for (int m = 0; m < 12; ++m) {
            const double s = double(NombreJours(r.Jours[m])) / n;
            total[m] += s;
            // A user joins the month's divisor only with at least one day in it, at the same
            // weight as their days.
            if (s > 0) utilisateurs[m] += 1.0 / n;
        }
    });
    std::array<FrequentationDuMois, 12> f{};
    for (int m = 0; m < 12; ++m) {
        f[m].Total = ArrondiPlusProche(total[m]);
        const int32_t u = ArrondiPlusProche(utilisateurs[m]);
        // Both figures are rounded before the integer division, so 7 days for 2 users give 3. The
        // middle case avoids dividing by zero: one of two holders with 3 days gives 1.5 days and
        // 0.5 user, rounded to 2 and 0, and the average is then 2.
        if (utilisateurs[m] == 0) f[m].Moyenne = 0;
        else if (u == 0) f[m].Moyenne = f[m].Total;
        else f[m].Moyenne = f[m].Total / u;
    }
    return f;
}

std::array<int32_t, 31> ConnectesParJour(uint8_t public_, int mois) {
    std::array<int32_t, 31> compte{};
    if (mois < 1 || mois > 12) return compte;
    // The weight serves only to leave records out here: each counted record adds a whole 1 to each
    // of its days.
    PourChaqueConnexionComptee(public_, [&](const StatUtilisateurInternet& r, int) {
        for (int d = 1; d <= 31; ++d)
            if (r.Jours[mois - 1] >> d & 1) ++compte[d - 1];
    });
    return compte;
}

std::array<int32_t, 36> TauxPagesAnnee(uint8_t public_) {
    const double premiere = PremiereDateStats();
    // The last day of the statistics year is 364 days after the first; TauxPagesMois and
    // MoisParDefaut use the same bound.
    return TauxPagesEntre(public_, premiere, premiere + 364);
}

std::array<int32_t, 36> TauxPagesMois(uint8_t public_, int mois) {
    if (mois < 1 || mois > 12) return {};
    const double premiere = PremiereDateStats();
    int32_t annee, debutMois, jour;
    DecoderDate(premiere, annee, debutMois, jour);
    // Months before the starting month belong to the next calendar year: in a year starting in
    // September 2023, January is taken in 2024.
    if (mois < debutMois) ++annee;
    TDateTime premierJour, dernierJour;
    if (!EssayerEncoderDate(annee, mois, 1, premierJour) || !EssayerEncoderDate(annee, mois, JoursDuMois(annee, mois), dernierJour))
        return {};
    // The month is cut to the statistics year. If the year starts on the 4th, its first month is
    // read from the 4th on.
    return TauxPagesEntre(public_, std::max(premierJour, premiere), std::min(dernierJour, premiere + 364));
}

int MoisParDefaut(TDateTime aujourdhui) {
    const double premiere = PremiereDateStats(), jour = std::floor(aujourdhui);
    if (jour < premiere) return 1;
    if (jour >= premiere + 364) return 12;
    const int debut = MoisDebutAnneeStatistiques();
    int32_t a, m, j;
    DecoderDate(jour, a, m, j);
    // No month is complete during the first one, so it is shown itself. Later the previous month
    // is chosen: on 10 January, in a year starting in September, that is December, position 4.
    if (m == debut) return PositionDuMoisStatistiques(m, debut);
    return PositionDuMoisStatistiques(m == 1 ? 12 : m - 1, debut);
}

std::string ResumeConnexions(uint8_t public_) {
    int32_t possibles = 0;
    std::string mot;
    if (public_ == kPublicEleves) {
        possibles = ElevesCompterNonHistoriques();
        mot = TraduireCle("TvlStatsResumeEleves");
    } else if (public_ == kPublicParents) {
        possibles = NombreComptesParents();
        mot = TraduireCle("TvlStatsResumeParents");
    }
    // Audiences other than pupils and parents leave the count at 0 and end here too, which also
    // protects the division in the percentage.
    if (possibles <= 0) return {};
    const int32_t connectes = NombreConnectes(public_);
    return TraduireCle("TvlStatsResumeSurLes") + std::to_string(possibles) + mot + std::to_string(connectes) +
           TraduireCle(connectes == 1 ? "TvlStatsResumeConnecteUn" : "TvlStatsResumeConnectesPlusieurs") +
           std::to_string(ArrondiPlusProche(double(connectes) * 100 / possibles)) + "%";
}

// ---------------------------------------------------------------- the page

TablesStatistiques PreparerTablesStatistiques() {
    static constexpr const char* kMois[] = {"TvlConstJanvier", "TvlConstFevrier", "TvlConstMars",      "TvlConstAvril",
                                            "TvlConstMai",     "TvlConstJuin",    "TvlConstJuillet",   "TvlConstAout",
                                            "TvlConstSeptembre", "TvlConstOctobre", "TvlConstNovembre", "TvlConstDecembre"};
    static constexpr const char* kMoisCourts[] = {"TvlConstJan.", "TvlConstFev.", "TvlConstMars",  "TvlConstAvril",
                                                  "TvlConstMai",  "TvlConstJuin", "TvlConstJuil.", "TvlConstAout",
                                                  "TvlConstSept.", "TvlConstOct.", "TvlConstNov.", "TvlConstDec."};
    static constexpr uint8_t kCouleurs[12][3] = {{153, 204, 51},  {255, 255, 102}, {255, 204, 102}, {255, 153, 102},
                                                 {255, 102, 153}, {255, 102, 255}, {102, 102, 255}, {102, 153, 255},
                                                 {102, 204, 255}, {102, 255, 255}, {102, 255, 204}, {102, 255, 102}};
    // Done before the loop at the end, which asks the tab catalogue for the page names.
    OngletsDesEspacesInitialiser();
    TablesStatistiques t;
    t.MoisDebut = MoisDebutAnneeStatistiques();
    for (int p = 1; p <= 12; ++p) {
        const int m = MoisDePositionStatistiques(p, t.MoisDebut);
        const std::string nom = TraduireCle(kMois[m - 1]);
        // April, August and October start with a vowel in French and take the apostrophe form,
        // with no space before the name.
        const bool elision = m == 4 || m == 8 || m == 10;
        // the shared "De" starts a time span, capitalised; inside a title the preposition is lower case
        t.NomsLongs[p - 1] = elision ? " " + TraduireCle("TvlConstDApostrophe") + nom : " " + TraduireCle("TvlStatsDe") + " " + nom;
        t.NomsCourts[p - 1] = TraduireCle(kMoisCourts[m - 1]);
        // Colours follow the position, not the calendar month: the first month of the year gets
        // the first colour whatever it is.
        t.Couleurs[p - 1] = CouleurRgb(kCouleurs[p - 1][0], kCouleurs[p - 1][1], kCouleurs[p - 1][2]);
    }
    // NomsPages has 36 entries, so kNombrePagesInternet must not exceed that.
    for (uint32_t genre = 0; genre < kNombrePagesInternet; ++genre)
        t.NomsPages[genre] = OptionsPublicationLireTraduction(OngletCatalogue(genre), {}, 0);
    return t;
}

std::vector<ElementStatistique> DecrirePageStatistiques(uint8_t public_, const TablesStatistiques& t, TDateTime aujourdhui) {
    static constexpr const char* kMots[] = {"", "TvlStatsMotProfesseurs", "TvlStatsMotParents", "TvlStatsMotEleves",
                                            "TvlStatsMotMaitresDeStage"};
    std::vector<ElementStatistique> page;
    const int p0 = MoisParDefaut(aujourdhui);
    // The audience code indexes kMots, so it is tested first; an unknown one gets an empty word.
    const std::string mots = EstPublicInternet(public_) ? TraduireCle(kMots[public_]) : std::string();

    page.push_back(ZoneTexteStatistique{TraduireCle("TvlAffStatsFreqAnnuelle")});

    const std::array<FrequentationDuMois, 12> frequentation = FrequentationMensuelle(public_);
    HistogrammeStatistique annee;
    for (const FrequentationDuMois& f : frequentation) annee.Maximum = std::max(annee.Maximum, f.Total);
    annee.Pas = PasGraduation(annee.Maximum);
    annee.Legende = TraduireCle("TvlAffStatsTotalConnexionsMensuel");
    annee.Message = TraduireCle("TvlAffStatsMessageInformatif");
    annee.Couleur = CouleurRgb(0, 255, 255);
    annee.Cliquable = true;
    annee.BarreSelectionnee = p0;
    for (int p = 1; p <= 12; ++p) {
        // The figures are by calendar month and the bars by position, hence the conversion. The
        // average goes in the boxed value, where 0 shows no box.
        const FrequentationDuMois& f = frequentation[MoisDePositionStatistiques(p, t.MoisDebut) - 1];
        annee.Barres.push_back({f.Total, f.Moyenne, t.NomsCourts[p - 1], t.Couleurs[p - 1]});
    }
    page.push_back(std::move(annee));

    page.push_back(ZoneTexteStatistique{TraduireCle("TvlAffStatsFreqMensuelle") + t.NomsLongs[p0 - 1]});

    // All twelve day histograms are added, but only the one at p0 starts shown. It matches the bar
    // selected above and the title zone just before.
    for (int p = 1; p <= 12; ++p) {
        const std::array<int32_t, 31> compte = ConnectesParJour(public_, MoisDePositionStatistiques(p, t.MoisDebut));
        HistogrammeStatistique jours;
        jours.Maximum = *std::max_element(compte.begin(), compte.end());
        jours.Pas = PasGraduation(jours.Maximum);
        jours.Legende = TraduireCle("TvlStatsNombre") + mots + TraduireCle("TvlStatsConnectesParJour");
        if (jours.Maximum <= 0) jours.TexteGraphe = TraduireCle("TvlStatsFreqMessageHisto") + t.NomsLongs[p - 1];
        jours.Couleur = t.Couleurs[p - 1];
        jours.Basculable = true;
        jours.Titre = TraduireCle("TvlAffStatsFreqMensuelle") + t.NomsLongs[p - 1];
        jours.Montre = p == p0;
        // There are 31 bars whatever the month's length; days that do not exist stay at 0 unless a
        // record has their bit set. White makes each bar take the month's colour.
        for (int d = 1; d <= 31; ++d) jours.Barres.push_back({compte[d - 1], 0, std::to_string(d), 0xFFFFFF});
        page.push_back(std::move(jours));
    }

    const uint32_t couleurTexte = LireCouleurOption(OptionsPublicationNoeud(0, "Espace", public_), "Couleur_Texte", 0);
    // Read once outside the loop, since the yearly column is the same in the twelve graphs.
    const std::array<int32_t, 36> tauxAnnee = TauxPagesAnnee(public_);
    for (int p = 1; p <= 12; ++p) {
        GraphBarresStatistique graphe;
        graphe.NombreLignes = 16;
        graphe.Titre = TraduireCle("TvlAffStatsTauxFreqPages");
        graphe.LegendeGauche = TraduireCle("TvlStatsAnneeComplete");
        graphe.LegendeDroite = TraduireCle("TvlStatsMois") + t.NomsLongs[p - 1];
        graphe.Montre = p == p0;
        const std::array<int32_t, 36> tauxMois = TauxPagesMois(public_, MoisDePositionStatistiques(p, t.MoisDebut));
        for (uint32_t i = 0; i < kNombrePositionsOnglets; ++i) {
            const uint8_t genre = OngletDesEspaces(public_, i);
            // Kind 0 and kinds without a prepared name get no line. Their visits still count in
            // the totals, so the percentages shown may add up to less than 100.
            if (genre == 0 || genre >= kNombrePagesInternet) continue;
            graphe.Lignes.push_back({tauxAnnee[genre], tauxMois[genre], t.NomsPages[genre], couleurTexte, couleurTexte});
        }
        page.push_back(std::move(graphe));
    }
    return page;
}

} // namespace tvl
