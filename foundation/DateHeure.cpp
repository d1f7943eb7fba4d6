#include "foundation/DateHeure.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <sys/time.h>

namespace tvl {

namespace {

const ReglagesRegionaux kFrancais = {
    ',', ' ', '/', ':', "dd/mm/yyyy",
    {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
    {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
    {"janvier", "f\xE9vrier", "mars", "avril", "mai", "juin", "juillet", "ao\xFBt", "septembre", "octobre",
     "novembre", "d\xE9" "cembre"},
    {"janv.", "f\xE9vr.", "mars", "avr.", "mai", "juin", "juil.", "ao\xFBt", "sept.", "oct.", "nov.", "d\xE9" "c."},
};

// Jours depuis le 1/1/1970 d'une date civile (calendrier grégorien proleptique).
int64_t JoursDepuisCivil(int64_t a, int64_t m, int64_t j) {
    a -= m <= 2;
    const int64_t ere = (a >= 0 ? a : a - 399) / 400;
    const int64_t ae = a - ere * 400;
    const int64_t ja = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const int64_t je = ae * 365 + ae / 4 - ae / 100 + ja;
    return ere * 146097 + je - 719468;
}

void CivilDepuisJours(int64_t z, int32_t& a, int32_t& m, int32_t& j) {
    z += 719468;
    const int64_t ere = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t je = z - ere * 146097;
    const int64_t ae = (je - je / 1460 + je / 36524 - je / 146096) / 365;
    const int64_t ja = je - (365 * ae + ae / 4 - ae / 100);
    const int64_t mp = (5 * ja + 2) / 153;
    j = static_cast<int32_t>(ja - (153 * mp + 2) / 5 + 1);
    m = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
    a = static_cast<int32_t>(ae + ere * 400 + (m <= 2));
}

// Le 30/12/1899 est le jour 0.
constexpr int64_t kDecalage1970 = 25569;

std::string Deux(int32_t v) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

char MajDateHeure(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

void SauterBlancs(std::string_view t, std::size_t& i) {
    while (i < t.size() && t[i] == ' ') ++i;
}

bool LireNombreDateHeure(std::string_view t, std::size_t& i, int32_t& v, int& chiffres) {
    SauterBlancs(t, i);
    v = 0;
    chiffres = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        if (chiffres >= 9) return false;
        v = v * 10 + (t[i] - '0');
        ++i;
        ++chiffres;
    }
    return chiffres > 0;
}

} // namespace

const ReglagesRegionaux& Reglages() { return kFrancais; }

bool EstBissextile(int32_t annee) { return annee % 4 == 0 && (annee % 100 != 0 || annee % 400 == 0); }

int32_t JoursDuMois(int32_t annee, int32_t mois) {
    static constexpr int32_t kJours[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mois < 1 || mois > 12) return 0;
    return (mois == 2 && EstBissextile(annee)) ? 29 : kJours[mois - 1];
}

bool EssayerEncoderDate(int32_t annee, int32_t mois, int32_t jour, TDateTime& date) {
    if (annee < 1 || annee > 9999 || mois < 1 || mois > 12 || jour < 1 || jour > JoursDuMois(annee, mois))
        return false;
    date = static_cast<double>(JoursDepuisCivil(annee, mois, jour) + kDecalage1970);
    return true;
}

TDateTime EncoderDate(int32_t annee, int32_t mois, int32_t jour) {
    TDateTime d;
    if (!EssayerEncoderDate(annee, mois, jour, d)) throw EConvertError("Date incorrecte");
    return d;
}

TDateTime EncoderHeure(int32_t heure, int32_t minute, int32_t seconde, int32_t milli) {
    if (heure < 0 || heure > 23 || minute < 0 || minute > 59 || seconde < 0 || seconde > 59 || milli < 0 ||
        milli > 999)
        throw EConvertError("Heure incorrecte");
    return (heure * 3600000.0 + minute * 60000.0 + seconde * 1000.0 + milli) / 86400000.0;
}

int32_t NumeroJour(TDateTime date) {
    if (!(date > -2147483648.0 && date < 2147483648.0)) return 0;
    return static_cast<int32_t>(std::trunc(date));
}

void DecoderDate(TDateTime date, int32_t& annee, int32_t& mois, int32_t& jour) {
    CivilDepuisJours(static_cast<int64_t>(NumeroJour(date)) - kDecalage1970, annee, mois, jour);
}

void DecoderHeure(TDateTime date, int32_t& heure, int32_t& minute, int32_t& seconde, int32_t& milli) {
    double f = std::fabs(date - std::trunc(date));
    if (!std::isfinite(f)) f = 0;
    int64_t ms = std::llround(f * 86400000.0);
    if (ms >= 86400000) ms = 86399999;
    heure = static_cast<int32_t>(ms / 3600000);
    minute = static_cast<int32_t>(ms / 60000 % 60);
    seconde = static_cast<int32_t>(ms / 1000 % 60);
    milli = static_cast<int32_t>(ms % 1000);
}

int32_t JourDeLaSemaine(TDateTime date) {
    // Le 30/12/1899 était un samedi.
    const int64_t j = NumeroJour(date);
    return static_cast<int32_t>(((j + 6) % 7 + 7) % 7) + 1;
}

TDateTime Maintenant() {
    timeval tv;
    gettimeofday(&tv, nullptr);
    tm local;
    const time_t s = tv.tv_sec;
    localtime_r(&s, &local);
    return EncoderDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
           (local.tm_hour * 3600000.0 + local.tm_min * 60000.0 + local.tm_sec * 1000.0 + tv.tv_usec / 1000) /
               86400000.0;
}

std::string FormaterDateHeure(std::string_view motif, TDateTime date) {
    const ReglagesRegionaux& r = Reglages();
    int32_t a, m, j, h, n, s, z;
    DecoderDate(date, a, m, j);
    DecoderHeure(date, h, n, s, z);
    std::string sortie;
    char precedente = 0;
    std::size_t i = 0;
    while (i < motif.size()) {
        const char c = motif[i];
        const char cm = MajDateHeure(c);
        std::size_t k = i;
        while (k < motif.size() && MajDateHeure(motif[k]) == cm) ++k;
        std::size_t nb = k - i;
        // Un ou deux chiffres, nom court, nom long.
        const auto champ = [&nb](int32_t v, const char* court, const char* long_) -> std::string {
            if (nb > 4) nb = 4;
            if (nb == 4) return long_;
            if (nb == 3) return court;
            return nb == 2 ? Deux(v) : std::to_string(v);
        };
        const auto nombre = [&nb](int32_t v) {
            if (nb > 2) nb = 2;
            return nb == 2 ? Deux(v) : std::to_string(v);
        };
        switch (cm) {
        case 'D':
            if (nb >= 5) {
                sortie += DateEnTexteCourt(date);
                nb = 5;
            } else {
                const int32_t js = JourDeLaSemaine(date) - 1;
                sortie += champ(j, r.NomsCourtsJours[js], r.NomsLongsJours[js]);
            }
            break;
        case 'M':
            if (precedente == 'H' && nb <= 2)
                sortie += nombre(n);
            else
                sortie += champ(m, r.NomsCourtsMois[m - 1], r.NomsLongsMois[m - 1]);
            break;
        case 'Y':
            if (nb <= 2) {
                sortie += Deux(a % 100);
            } else {
                char b[16];
                std::snprintf(b, sizeof b, "%04d", a);
                sortie += b;
                nb = 4 < nb ? 4 : nb;
            }
            break;
        case 'H':
            sortie += nombre(h);
            break;
        case 'N':
            sortie += nombre(n);
            break;
        case 'S':
            sortie += nombre(s);
            break;
        case 'Z':
            if (nb >= 3) {
                char b[16];
                std::snprintf(b, sizeof b, "%03d", z);
                sortie += b;
                nb = 3;
            } else {
                sortie += std::to_string(z);
                nb = 1;
            }
            break;
        case '/':
            sortie += r.SeparateurDate;
            nb = 1;
            break;
        case ':':
            sortie += r.SeparateurHeure;
            nb = 1;
            break;
        case '"':
        case '\'': {
            std::size_t f = motif.find(c, i + 1);
            if (f == std::string_view::npos) f = motif.size();
            sortie.append(motif.substr(i + 1, f - i - 1));
            nb = (f < motif.size() ? f + 1 : f) - i;
            break;
        }
        default:
            sortie += c;
            nb = 1;
            break;
        }
        if (cm >= 'A' && cm <= 'Z') precedente = cm;
        i += nb;
    }
    return sortie;
}

std::string DateEnTexteCourt(TDateTime date) { return FormaterDateHeure(Reglages().FormatDateCourt, date); }

TDateTime TexteCourtEnDate(std::string_view texte) {
    const char sep = Reglages().SeparateurDate;
    std::size_t i = 0;
    int32_t v[3] = {0, 0, 0};
    int chiffres[3] = {0, 0, 0};
    int lus = 0;
    const auto erreur = [&] {
        return EConvertError("\"" + std::string(texte) + "\" n'est pas une date correcte");
    };
    while (lus < 3) {
        if (!LireNombreDateHeure(texte, i, v[lus], chiffres[lus])) throw erreur();
        ++lus;
        SauterBlancs(texte, i);
        if (i < texte.size() && texte[i] == sep) {
            ++i;
            continue;
        }
        break;
    }
    SauterBlancs(texte, i);
    if (lus < 2 || i != texte.size()) throw erreur();
    int32_t jour = v[0], mois = v[1], annee;
    int32_t anneeCourante, m0, j0;
    DecoderDate(Maintenant(), anneeCourante, m0, j0);
    if (lus == 2) {
        annee = anneeCourante;
    } else {
        annee = v[2];
        if (annee <= 99 && chiffres[2] <= 2) {
            annee += anneeCourante / 100 * 100;
            if (annee < anneeCourante - 50) annee += 100;
        }
    }
    TDateTime d;
    if (!EssayerEncoderDate(annee, mois, jour, d)) throw erreur();
    return d;
}

namespace {
// Le nombre sans ses blancs autour ni son « + » de tête.
std::string_view NombreNu(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    return t;
}
} // namespace

bool EssayerTexteEnEntier(std::string_view texte, int32_t& valeur) {
    const std::string_view t = NombreNu(texte);
    if (t.empty()) return false;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), valeur);
    return ec == std::errc() && p == t.data() + t.size();
}

int32_t TexteEnEntier(std::string_view texte) {
    int32_t v;
    if (!EssayerTexteEnEntier(texte, v))
        throw EConvertError("\"" + std::string(texte) + "\" n'est pas une valeur entière correcte");
    return v;
}

bool EssayerTexteEnReel(std::string_view texte, double& valeur) {
    const std::string_view t = NombreNu(texte);
    // Nombres écrits seulement : ni « nan » ni « inf ».
    if (t.empty() || t.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return false;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), valeur, std::chars_format::general);
    return ec == std::errc() && p == t.data() + t.size();
}

std::string ReelEnTexte(double valeur) {
    char b[64];
    const auto [p, ec] = std::to_chars(b, b + sizeof b, valeur, std::chars_format::general, 15);
    if (ec != std::errc()) return {};
    return std::string(b, p);
}

} // namespace tvl
