// Les outils des pages dessinées.
#include "print/device/UtilitairesImpression.h"

#include <algorithm>

#include "controls/NotesPourEcrans.h"
#include "objectdb/Traduction.h"
#include "print/NotesPourImpression.h"
#include "print/device/CanvasDestination.h"
#include "print/device/VyxPrinter.h"

namespace tvl {

int32_t MargeGauche = 0, MargeHaute = 0, MargeDroite = 0, MargeBasse = 0;
int32_t DecalageX = 0;
int32_t HauteurPoliceCourante = 0;
int32_t HauteurPoliceMesure = 0;

namespace {
// Un entier écrit seul (un signe, des chiffres) ; 0 pour tout autre texte.
int32_t LireEntier(const std::string& s) {
    size_t i = 0;
    bool negatif = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negatif = s[i++] == '-';
    if (i == s.size() || s.size() - i > 9) return 0;
    int32_t n = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return 0;
        n = n * 10 + (s[i] - '0');
    }
    return negatif ? -n : n;
}
} // namespace

void TexteBandeauEditeur(std::string& texte) { texte = TraduireCle("TvlPrUtlTavelinVelmar"); }

void AjouterLibellePeriode(std::string& texte, bool avecAnnee) {
    const TPeriodeImprimee p = NotesImpression.Periode();
    switch (p.Genre) {
        case 0:
            texte = texte.empty() ? TraduireCle("TvlPrUtlTousLesDevoirs") : texte + " " + TraduireCle("TvlPrUtlDesTousLesDevoirs");
            break;
        case 1:
            if (!avecAnnee) texte = texte.empty() ? std::string() : texte + " " + TraduireCle("TvlPrUtlDeLAnnee");
            break;
        case 2: {
            std::string nom;
            static const char* const kCles[] = {"TvlPrUtlTrimestre1", "TvlPrUtlTrimestre2", "TvlPrUtlTrimestre3",
                                                "TvlPrUtlSemestre1", "TvlPrUtlSemestre2"};
            if (p.Numero >= 1 && p.Numero <= 5) nom = TraduireCle(kCles[p.Numero - 1]);
            if (!nom.empty()) texte = texte.empty() ? nom : texte + " " + TraduireCle("TvlPrUtlDu") + " " + nom;
            break;
        }
        case 3:
            texte += " " + TraduireCle("TvlPrUtlDuMaj") + " " + DateEnTexteCourt(p.Debut) + " " + TraduireCle("TvlPrUtlAuMaj") +
                     " " + DateEnTexteCourt(p.Fin);
            break;
        case 4:
            texte = texte.empty() ? p.NomPeriode : texte + " (" + p.NomPeriode + ")";
            break;
        default:
            texte.clear();
    }
    if (avecAnnee) texte += " - " + TraduireCle("TvlPrUtlAnnee") + " " + NotesEcrans.LibelleAnneeScolaire();
}

void DixiemesEnTexte(uint32_t n, std::string& texte) { texte = std::to_string(n / 10) + "." + std::to_string(n % 10); }

int32_t TexteEnDixiemes(const std::string& texte) {
    size_t p = texte.find(',');
    if (p == std::string::npos) p = texte.find('.');
    if (p == std::string::npos) return LireEntier(texte) * 10;
    return LireEntier(texte.substr(0, p)) * 10 + LireEntier(texte.substr(p + 1, p + 2));
}

void ExtraireLigne(std::string& texte, std::string& ligne) {
    const size_t p = texte.find('\r');
    if (p == std::string::npos) {
        ligne = texte;
        texte.clear();
        return;
    }
    ligne = texte.substr(0, p);
    texte.erase(0, std::min(texte.size(), p + 2));
}

int32_t PositionSeparateur(const std::string& texte, bool& estRetourChariot) {
    const size_t p = texte.find_first_of("\r ,.;");
    estRetourChariot = p != std::string::npos && texte[p] == '\r';
    return p == std::string::npos ? 0 : static_cast<int32_t>(p) + 1;
}

void SelectionnerElementCombo(QComboBox* combo, const std::string& texte, int32_t indiceDefaut) {
    const int i = combo->findText(vcl::AnsiToQString(texte), Qt::MatchExactly);
    combo->setCurrentIndex(i >= 0 ? i : indiceDefaut);
}

void AjusterEchelleA4(int32_t& taille) {
    TVyxPrinter& p = VyxPrinter();
    const bool paysage = p.Orientation() == 1;
    const int64_t l = p.PageWidth(), h = p.PageHeight();
    const int64_t dl = paysage ? 297 : 210, dh = paysage ? 210 : 297;
    MargeGauche = static_cast<int32_t>(MargeGauche * l / dl);
    MargeDroite = static_cast<int32_t>(MargeDroite * l / dl);
    MargeHaute = static_cast<int32_t>(MargeHaute * h / dh);
    MargeBasse = static_cast<int32_t>(MargeBasse * h / dh);
    int64_t t = static_cast<int64_t>(taille) * 52 * h / (paysage ? 23760 : 33840);
    t = t * 96 / std::max(1, p.Canvas().Font.PixelsPerInch());
    taille = static_cast<int32_t>(std::max<int64_t>(1, t));
}

void DefinirOrientationPortrait(bool portrait) { VyxPrinter().SetOrientation(portrait ? 0 : 1); }

void DefinirHauteurPolice(int32_t h) { VyxPrinter().Canvas().Font.SetHeight(h); }

void AjusterLargeurTexte(const std::string& texte, int32_t largeur) {
    vcl::TCanvas& c = VyxPrinter().Canvas();
    while (c.TextWidth(texte) > largeur && c.Font.Height() > 1) c.Font.SetHeight(c.Font.Height() - 1);
}

int32_t HauteurTexteLignes(int32_t largeur, const std::string& texte) {
    vcl::TCanvas& c = VyxPrinter().Canvas();
    const int32_t sauvee = HauteurPoliceCourante;
    const int32_t policeSauvee = c.Font.Height();
    HauteurPoliceCourante = HauteurPoliceMesure;
    // 0 demande la hauteur par défaut : la police garde la sienne.
    if (HauteurPoliceMesure != 0) c.Font.SetHeight(HauteurPoliceMesure);
    int32_t resultat = HauteurPoliceMesure;
    std::string reste = texte, ligne;
    int32_t lignes = 0;
    for (int prises = 0; prises < 6 && lignes < 6; ++prises) {
        ExtraireLigne(reste, ligne);
        const int32_t w = c.TextWidth(ligne);
        const int32_t h = c.TextHeight(ligne);
        const int32_t n = w < largeur ? 1 : w < 2 * largeur ? 2 : 3;
        lignes += n;
        resultat += n * h;
    }
    HauteurPoliceCourante = sauvee;
    c.Font.SetHeight(sauvee != 0 ? sauvee : policeSauvee);
    return resultat;
}

void DeplacerVers(int32_t x, int32_t y) { DestinationDessin().DeplacerVers(x + MargeGauche + DecalageX, y + MargeHaute); }

void TracerVers(int32_t x, int32_t y) { DestinationDessin().TracerLigneVers(x + MargeGauche + DecalageX, y + MargeHaute); }

void TracerLigneHorizontale(int32_t x1, int32_t x2, int32_t y) {
    DeplacerVers(x1, y);
    TracerVers(x2, y);
}

void TracerCadre(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DeplacerVers(x1, y1);
    TracerVers(x1, y2);
    DeplacerVers(x1, y2);
    TracerVers(x2, y2);
    DeplacerVers(x2, y2);
    TracerVers(x2, y1);
    DeplacerVers(x2, y1);
    TracerVers(x1, y1);
}

void RemplirZone(int32_t gauche, int32_t haut, int32_t droite, int32_t bas) {
    DestinationDessin().RemplirRectangle(vcl::Rect(gauche, haut, droite, bas));
}

void RectAvecMarges(int32_t gauche, int32_t haut, int32_t droite, int32_t bas, vcl::TRect& rect) {
    rect = vcl::Rect(gauche + MargeGauche + DecalageX, haut + MargeHaute, droite + MargeGauche + DecalageX, bas + MargeHaute);
}

void EcrireTexteA(int32_t x, int32_t y, const std::string& texte) {
    DestinationDessin().SortirTexte(std::max(0, x + MargeGauche + DecalageX), std::max(0, y + MargeHaute), texte);
}

void EcrireTexteDansRect(const vcl::TRect& rect, int32_t dx, int32_t dyBas, int32_t angle, uint32_t format,
                         const std::string& texte) {
    vcl::TRect r = vcl::Rect(rect.Left + MargeGauche, rect.Top + MargeHaute, rect.Right - MargeGauche, rect.Bottom - MargeHaute);
    DestinationDessin().SortirTexteRectangle(r, r.Left + dx, r.Bottom - dyBas, angle, format, texte);
}

} // namespace tvl
