/*
 * Maps dates to the weeks of a school year and back, counting in whole day numbers so that a week
 * is a division by 7. The start date passed in as debut anchors the numbering, and
 * DebutAnneeScolaire yields such a Monday. SemainesDuMois gives the weeks that touch a month, so
 * neighbouring months can share one; MoisDeSemaine builds on it and gives each week to one month
 * only. No state is kept between calls.
 */
#include "foundation/Calendrier.h"

#include <cmath>

namespace tvl {

TVL_DEFINIR_CLASSE(TMethodesCalendrier, TCustomTracable)

namespace {

// Weekdays count from Sunday = 1.
constexpr int32_t kLundi = 2;

int32_t Annee(TDateTime d) {
    int32_t a, m, j;
    DecoderDate(d, a, m, j);
    return a;
}

int32_t Mois(TDateTime d) {
    int32_t a, m, j;
    DecoderDate(d, a, m, j);
    return m;
}

// Premier jour du mois, les mois au-delà de 12 ou en deçà de 1 passant sur l'année voisine.
TDateTime PremierJour(int32_t annee, int32_t mois) {
    while (mois > 12) {
        mois -= 12;
        ++annee;
    }
    while (mois < 1) {
        mois += 12;
        --annee;
    }
    TDateTime d;
    // A date that cannot be encoded yields day 0, not an exception.
    if (!EssayerEncoderDate(annee, mois, 1, d)) return 0;
    return d;
}

} // namespace

int32_t TMethodesCalendrier::JoursDansMois(int32_t annee, uint8_t mois) { return JoursDuMois(annee, mois); }

int32_t TMethodesCalendrier::SemaineISO(TDateTime date) {
    const int32_t jour = NumeroJour(date);
    // Lundi 1, dimanche 7.
    const int32_t js = (JourDeLaSemaine(jour) + 5) % 7 + 1;
    // The Thursday of a week decides its ISO year, so 30 December 2024, a Monday, leads to 2
    // January 2025 and gives week 1.
    const int32_t jeudi = jour - js + 4;
    int32_t a, m, j;
    DecoderDate(jeudi, a, m, j);
    const int32_t debutAnnee = NumeroJour(EncoderDate(a, 1, 1));
    return (jeudi - debutAnnee) / 7 + 1;
}

int32_t TMethodesCalendrier::NumeroSemaine(bool iso, TDateTime date, TDateTime debut) {
    if (iso) return SemaineISO(date);
    const int32_t ecart = NumeroJour(date) - NumeroJour(debut);
    // Rounding down matters before the start: one day earlier gives -1, then week 0, where integer
    // division would give week 1.
    return static_cast<int32_t>(std::floor(ecart / 7.0)) + 1;
}

TDateTime TMethodesCalendrier::TexteEnDate(std::string_view texte) {
    try {
        return TexteCourtEnDate(texte);
    } catch (const EConvertError&) {
        return -1;
    }
}

TDateTime TMethodesCalendrier::LundiDeLaSemaine(TDateTime date) {
    // Picks the nearest Monday: Tuesday gives 3 - 4 = -1 day, but Friday gives 3 - 0 = +3, so
    // Friday to Sunday move forward.
    return NumeroJour(date) + 3 - (JourDeLaSemaine(date) + 1) % 7;
}

TDateTime TMethodesCalendrier::DebutAnneeScolaire(TDateTime date) {
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    // August already belongs to the school year about to start.
    if (m < 8) --a;
    TDateTime d = EncoderDate(a, 9, 1);
    int32_t pas = 0;
    while (JourDeLaSemaine(d) != kLundi) {
        d -= 1;
        ++pas;
    }
    // Keeps the Monday nearest 1 September: a Wednesday steps back 2 days to 30 August, a Thursday
    // steps back 3 and then moves on to 5 September.
    if (pas >= 3) d += 7;
    return d;
}

std::string TMethodesCalendrier::LibelleAnneeScolaire(TDateTime date) {
    const int32_t a = Annee(date);
    return std::to_string(a) + "-" + std::to_string(a + 1);
}

std::string TMethodesCalendrier::LibelleSemaine(int32_t semaine, bool iso, TDateTime debut) {
    if (iso) return std::to_string(SemaineISO(debut + 7.0 * (semaine - 1)));
    return std::to_string(semaine);
}

std::string TMethodesCalendrier::DateDeSemaine(int32_t n, TDateTime debut) {
    // Here n counts from 0, unlike the week numbers elsewhere: 0 gives the start date itself.
    return DateEnTexteCourt(debut + 7.0 * n);
}

void TMethodesCalendrier::SemainesDuMois(int32_t rang, int32_t& premiere, TDateTime debut, int32_t& derniere,
                                         bool plafond) {
    const int32_t s = NumeroJour(debut);
    const int32_t mois = Mois(debut) + rang - 1;
    const int32_t f = NumeroJour(PremierJour(Annee(debut), mois));
    const int32_t l = NumeroJour(PremierJour(Annee(debut), mois + 1)) - 1;
    // With a start on 2 September 2024, rank 2 is October: 29 / 7 + 1 = 5 and 59 / 7 + 1 = 9, so
    // weeks 5 to 9.
    premiere = (f - s) / 7 + 1;
    if (premiere < 1) premiere = 1;
    derniere = (l - s) / 7 + 1;
    if (plafond && derniere > 52) derniere = 52;
}

void TMethodesCalendrier::MoisDeSemaine(int32_t semaine, int32_t& premiere, TDateTime debut, int32_t& derniere,
                                        uint8_t& mois, uint8_t& rang) {
    const int32_t s = NumeroJour(debut);
    const int32_t lundi = s + 7 * (semaine - 1);
    const int32_t dimanche = lundi + 6;
    int32_t al, ml, jl, ad, md, jd;
    DecoderDate(lundi, al, ml, jl);
    DecoderDate(dimanche, ad, md, jd);
    int32_t mo, an;
    // The week goes to the month holding at least four of its days; a Sunday on the 1st to 3rd
    // leaves it to Monday's month.
    if (ml == md || jd < 4) {
        mo = ml;
        an = al;
    } else {
        mo = md;
        an = ad;
    }
    const int32_t js = JourDeLaSemaine(PremierJour(an, mo));
    const int32_t ajoutPremier = (js == 6 || js == 7 || js == 1) ? 1 : 0;  // vendredi, samedi, dimanche
    const int32_t anneeDebut = Annee(debut);
    const int32_t moisDebut = Mois(debut);
    int32_t mm = mo;
    // Months of the following year run on past 12, so the rank stays increasing: January after a
    // September start is 13, rank 5.
    if (an != anneeDebut || (semaine == 52 && mo == moisDebut)) mm = mo + 12;
    int32_t suivant = mm + 1;
    int32_t anSuivant = an;
    if (suivant > 12) {
        suivant -= 12;
        if (an == anneeDebut) ++anSuivant;
    }
    const TDateTime veille = PremierJour(anSuivant, suivant) - 1;
    const int32_t jv = JourDeLaSemaine(veille);
    const int32_t ajoutDernier = (jv >= 2 && jv <= 4) ? -1 : 0;  // lundi, mardi, mercredi
    const int32_t r = mm + 1 - moisDebut;
    SemainesDuMois(r, premiere, debut, derniere, false);
    // A month starting Friday to Sunday leaves that week to the month before. Rank 1 is exempt
    // because its first week is already held at 1.
    if (r > 1) premiere += ajoutPremier;
    if (r <= 12) derniere += ajoutDernier;
    if (derniere > 52) derniere = 52;
    mois = static_cast<uint8_t>((mm - 1) % 12 + 1);
    rang = static_cast<uint8_t>(r);
}

} // namespace tvl
