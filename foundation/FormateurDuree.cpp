#include "foundation/FormateurDuree.h"

#include <cmath>
#include <limits>

#include "foundation/ChaineRessource.h"
#include "foundation/ChainesRessources.h"
#include "foundation/DateHeure.h"

namespace tvl {

namespace {

char MajFormateurDuree(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }
char Min(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

std::string MajEtMin(std::string_view t) {
    std::string r;
    for (char c : t) r += MajFormateurDuree(c);
    for (char c : t) r += Min(c);
    return r;
}

bool EgalSansCasse(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (MajFormateurDuree(a[i]) != MajFormateurDuree(b[i])) return false;
    return true;
}

bool Dans(std::string_view ensemble, char c) { return ensemble.find(c) != std::string_view::npos; }

std::string Grouper(int64_t v, std::string_view separateur) {
    std::string chiffres = std::to_string(v);
    std::string r;
    const std::size_t n = chiffres.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += separateur;
        r += chiffres[i];
    }
    return r;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TVL_DEFINIR_CLASSE(TErreurChaineEnDuree, TErreur, nullptr, CreerVierge<TErreurChaineEnDuree>)
TVL_DEFINIR_CLASSE(TCustomFormateurDuree, TObjet)
TVL_DEFINIR_CLASSE(TFormateurDureeEnHeuresEtMinutes, TCustomFormateurDuree)
TVL_DEFINIR_CLASSE(TFormateurDureePourDebogage, TCustomFormateurDuree, CreerInstance<TFormateurDureePourDebogage>)

namespace {
std::string MessageErreurChaineEnDuree(std::string_view texte, std::string_view detail) {
    std::string m = FormaterChaine(ChargerChaineRessource(RS_ErreurChaineEnDuree_S), {texte});
    if (!detail.empty()) {
        m += ' ';
        m += detail;
    }
    return m;
}
} // namespace

TErreurChaineEnDuree::TErreurChaineEnDuree(std::string_view texte, std::string_view detail)
    : TErreur(MessageErreurChaineEnDuree(texte, detail)) {}

TErreurChaineEnDuree* TErreurChaineEnDuree::CreateFmt(std::string_view texte, std::string_view format,
                                                      std::initializer_list<TArgumentFormat> arguments) {
    return new TErreurChaineEnDuree(texte, FormaterChaine(format, arguments));
}

void InitialiserFormateurDuree() { TGestionnaireNomsDeClasse::EnregistrerClasse(TErreurChaineEnDuree::Classe()); }

TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes(std::string_view uniteHeures,
                                                                   std::string_view uniteMinutes,
                                                                   std::string_view separateurMilliers)
    : UniteHeures(uniteHeures),
      UniteMinutes(uniteMinutes),
      SeparateurMilliers(separateurMilliers),
      CaracteresUnites(MajEtMin(std::string(uniteHeures) + std::string(uniteMinutes))),
      CaracteresMilliers(MajEtMin(separateurMilliers)) {}

void TFormateurDureeEnHeuresEtMinutes::DureeEnChaine(const TypeDuree& duree, std::string& texte) const {
    texte.clear();
    if (duree.EstIndefinie() || duree.EstInfinie()) return;
    const int64_t m = std::llabs(static_cast<int64_t>(duree.EnUnites(1440)));
    const int64_t minutes = m % 60;
    texte = Grouper(m / 60, SeparateurMilliers) + UniteHeures + (minutes < 10 ? "0" : "") +
            std::to_string(minutes) + UniteMinutes;
    if (duree.Inferieure(0)) texte = FormaterChaine(ChargerChaineRessource(RS_FormatDureeNegative_S), {texte});
}

TErreur* TFormateurDureeEnHeuresEtMinutes::ChaineEnDuree(std::string_view texte, TypeDuree& duree) const {
    const std::size_t n = texte.size();
    std::size_t i = 0;
    auto run = [&](auto dans) {
        const std::size_t debut = i;
        while (i < n && dans(texte[i])) ++i;
        return texte.substr(debut, i - debut);
    };
    auto blancsEtOuvrantes = [](char c) { return c == ' ' || c == '('; };
    run(blancsEtOuvrantes);
    const std::string_view signe = run([](char c) { return c == '+' || c == '-'; });
    run(blancsEtOuvrantes);

    bool erreur = false;
    std::string detail;
    bool heuresLues = false, minutesLues = false;
    int64_t heures = 0, minutes = 0;
    const auto chiffreOuMilliers = [&](char c) { return (c >= '0' && c <= '9') || Dans(CaracteresMilliers, c); };
    while (!erreur && i < n) {
        const std::size_t debutGroupe = i;
        // Le nombre : chiffres et séparateurs de milliers, sans les séparateurs qui le terminent.
        // Le blanc est le séparateur de milliers de la grille : compté dans le nombre, il ferait
        // refuser « 45 mn » ou « 2 h 05 mn » comme un séparateur mal placé ; seul un séparateur
        // entre deux chiffres (« 1 05 ») reste une erreur.
        const std::size_t debutNombre = i;
        run(chiffreOuMilliers);
        while (i > debutNombre && !(texte[i - 1] >= '0' && texte[i - 1] <= '9')) --i;
        const std::string_view nombre = texte.substr(debutNombre, i - debutNombre);
        run([](char c) { return c == ' '; });
        // L'unité : les lettres des unités et tout caractère qui ne commence pas un autre élément.
        const std::string_view unite = run([&](char c) {
            return Dans(CaracteresUnites, c) ||
                   !(chiffreOuMilliers(c) || c == ' ' || c == '(' || c == ')');
        });
        std::size_t fermante = std::string_view::npos;
        run([&](char c) {
            if (c == ')' && fermante == std::string_view::npos) fermante = i;
            return c == ' ' || c == ')';
        });
        if (i == debutGroupe) {
            erreur = true;
            break;
        }
        int64_t valeur = 0;
        std::size_t separateurDansNombre = std::string_view::npos;
        for (std::size_t k = 0; k < nombre.size(); ++k) {
            const char c = nombre[k];
            if (c >= '0' && c <= '9') {
                valeur = valeur * 10 + (c - '0');
                if (valeur > 2147483647) {
                    erreur = true;
                    break;
                }
            } else if (separateurDansNombre == std::string_view::npos) {
                separateurDansNombre = debutNombre + k;
            }
        }
        if (erreur) break;
        if (fermante != std::string_view::npos && i < n) {
            erreur = true;
            detail = FormaterChaine(ChargerChaineRessource(RS_CaractereInattendu_SS), {texte.substr(fermante, 1), texte.substr(0, fermante)});
        } else if (EgalSansCasse(unite, UniteHeures)) {
            if (!heuresLues && !minutesLues) {
                heures = valeur;
                heuresLues = true;
            } else {
                erreur = true;
            }
        } else if (separateurDansNombre != std::string_view::npos) {
            erreur = true;
            detail = FormaterChaine(ChargerChaineRessource(RS_CaractereInattendu_SS),
                                   {texte.substr(separateurDansNombre, 1), texte.substr(0, separateurDansNombre)});
        } else if (unite.empty() || EgalSansCasse(unite, UniteMinutes)) {
            if (minutesLues) {
                erreur = true;
            } else if (valeur < 60) {
                minutes = valeur;
                minutesLues = true;
            } else {
                erreur = true;
                detail = FormaterChaine(ChargerChaineRessource(RS_NombreDeMinutesIncorrect_D), {valeur});
            }
        } else if (!UniteMinutes.empty()) {
            erreur = true;
            detail = FormaterChaine(ChargerChaineRessource(RS_UniteInconnue_SSS), {unite, UniteHeures, UniteMinutes});
        } else {
            erreur = true;
            detail = FormaterChaine(ChargerChaineRessource(RS_UniteInconnue_SS), {unite, UniteHeures});
        }
    }
    if (!heuresLues && !minutesLues) erreur = true;
    if (erreur) {
        duree.d = kNaN;
        return new TErreurChaineEnDuree(texte, detail);
    }
    int64_t total = heures * 60 + minutes;
    if (signe == "-") total = -total;
    duree = TypeDuree::DepuisUnites(1440, total);
    return nullptr;
}

void TFormateurDureePourDebogage::DureeEnChaine(const TypeDuree& duree, std::string& texte) const {
    if (duree.EstIndefinie()) {
        texte = "NAN";
        return;
    }
    if (duree.EstInfinie()) {
        texte = duree.d > 0 ? "+ infini" : "- infini";
        return;
    }
    if (duree.Egale(0.0)) {
        texte = "0";
        return;
    }
    double x = duree.d;
    texte = ReelEnTexte(x) + " soit";
    if (x < 0) {
        texte += "- ";
        x = -x;
    }
    static constexpr struct {
        double facteur;
        const char* singulier;
        const char* pluriel;
    } kUnites[] = {{1, "jour", "jours"},
                   {24, "heure", "heures"},
                   {60, "minute", "minutes"},
                   {60, "seconde", "secondes"},
                   {1000, "milli-seconde", "milli-secondes"}};
    for (const auto& u : kUnites) {
        x *= u.facteur;
        const double entier = std::trunc(x);
        if (entier == 1)
            texte += std::string(" 1 ") + u.singulier;
        else if (entier > 1)
            texte += " " + ReelEnTexte(entier) + " " + u.pluriel;
        x -= entier;
    }
}

TErreur* TFormateurDureePourDebogage::ChaineEnDuree(std::string_view texte, TypeDuree& duree) const {
    if (texte == "NAN") {
        duree.d = kNaN;
        return nullptr;
    }
    if (texte == "+ infini" || texte == "- infini") {
        duree.d = texte[0] == '+' ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
        return nullptr;
    }
    double v;
    if (!EssayerTexteEnReel(texte.substr(0, texte.find(' ')), v)) {
        duree.d = kNaN;
        return new TErreurChaineEnDuree(texte, {});
    }
    duree.d = v;
    return nullptr;
}

} // namespace tvl
