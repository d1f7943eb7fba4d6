#include "results/graphs/DessinPagesPrGraphe.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/Couleurs.h"
#include "objectdb/Traduction.h"
#include "print/engine/ImpressionDessin.h"
#include "results/graphs/DonneesGrapheClasse.h"
#include "results/graphs/DonneesPrGraphe.h"
#include "results/graphs/OptionsGraphe.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr TColor kFondBlocPrGraphe = 0x00E2E2E2;

int32_t EchelleDPG(int32_t n, double echelle) { return int32_t(std::lround(n * echelle)); }

void TexteDPG(TCanvas& c, int x, int y, const std::string& texte, int taille, TColor couleur, const std::string& police,
              TFontStyles style = 0) {
    c.Font.SetName(police);
    c.Font.SetSize(taille);
    c.Font.SetColor(couleur);
    c.Font.SetStyle(style);
    c.TransparentText = true;
    c.TextOut(x, y, texte);
}

// A text turned 90 degrees, its foot at (x, bas).
void TexteVerticalDPG(TCanvas& c, int x, int bas, const std::string& texte, const std::string& police) {
    c.Font.SetName(police);
    c.Font.SetSize(8);
    c.Font.SetColor(clBlack);
    c.Font.SetStyle(0);
    c.Font.SetOrientation(900);
    c.TransparentText = true;
    c.TextOut(x, bas, texte);
    c.Font.SetOrientation(0);
}

void LigneDPG(TCanvas& c, int x1, int y1, int x2, int y2, TColor couleur, int epaisseur = 1) {
    c.Pen.Color = couleur;
    c.Pen.Width = epaisseur;
    c.MoveTo(x1, y1);
    c.LineTo(x2, y2);
    c.Pen.Width = 1;
}

void GrilleDPG(TCanvas& c, int lignes, int hauteurPoint, int largeurPage, int premiereEtiquette, const std::string& police) {
    LigneDPG(c, 10, 0, 10, lignes * hauteurPoint, clBlack);
    for (int i = 0; i <= lignes; ++i) {
        LigneDPG(c, 10, hauteurPoint * i, largeurPage, hauteurPoint * i, clGray);
        const std::string t = std::to_string(premiereEtiquette - i);
        c.Font.SetName(police);
        c.Font.SetSize(8);
        const int w = c.TextWidth(t), h = c.TextHeight(t);
        TexteDPG(c, std::max(0, 9 - w), hauteurPoint * i - h / 2, t, 8, clBlack, police);
    }
}

void TitreBlocDPG(TCanvas& c, const TRect& r, const TEnregistrementGrapheResultats& bloc, const std::string& police) {
    TDessinImp::RemplirRect(c, r, TColor(bloc.MetaMatiere.Couleur));
    c.Font.SetName(police);
    c.Font.SetSize(8);
    c.Font.SetStyle(0);
    c.Font.SetColor(CouleurTexteContrastee(TColor(bloc.MetaMatiere.Couleur)));
    TDessinImp::EcrireTexte(c, r, bloc.MetaMatiere.Nom, 2, 2, true, "");
}

// One bar with its value on top and its name turned at its foot; "no mark" turned for a value that
// is no number.
void BarreDPG(TCanvas& c, int x, int largeur, TColor couleur, const std::string& nom, TNote valeur, const std::string& police) {
    const TRect barre = RectBarrePrGraphe(x, valeur, largeur);
    int gaucheNom = x + largeur / 2 - 6;
    if (NoteEstNumerique(valeur)) {
        TDessinImp::RemplirRect(c, barre, couleur);
        const std::string t = NoteEnTexte(valeur, true, false);
        c.Font.SetName(police);
        c.Font.SetSize(9);
        TexteDPG(c, x + (largeur - c.TextWidth(t)) / 2, barre.Top + 2, t, 9, clBlack, police);
    } else {
        const std::string pasDeNote = " " + TraduireCle("EcnPrGraphePasDeNote") + " ";
        TexteVerticalDPG(c, x, kBasBarresPrGraphe - 5, pasDeNote, police);
        gaucheNom = x + 12;
    }
    TexteVerticalDPG(c, gaucheNom, kBasBarresPrGraphe - 5, " " + nom + " ", police);
}

// The cells of a distribution: one band a line from its lowest to its highest mark.
void RepartitionDPG(TCanvas& c, int x, int largeur, const TypeRepartitionNotes& r, const std::string& police) {
    const int hp = kHauteurPointBarresPrGraphe;
    const int b1 = r.Basse, b2 = std::max<int>(r.Haute, r.Basse + 1);
    if (r.PlusGrandCompte == 0) return;
    for (int k = b1; k < b2 && k < 20; ++k) {
        if (k < 0) continue;
        const int n = r.Intervalles[size_t(k)];
        const int y = (19 - k) * hp;
        TDessinImp::RemplirRect(c, Rect(x, y, x + largeur, y + hp), clWhite);
        TDessinImp::TracerBords(c, Rect(x, y, x + largeur, y + hp), 0x10);
        const int barre = (largeur / int(r.PlusGrandCompte)) * n - 1;
        if (barre > 0) TDessinImp::RemplirRect(c, Rect(x + 1, y + 1, x + 1 + barre, y + hp - 1), clAqua);
        if (n > 0) TexteDPG(c, x + 2, y + (hp - 12) / 2, std::to_string(n), 7, clBlack, police);
    }
}

} // namespace

int32_t PixelsNotePrGraphe(TNote valeur, int32_t hauteurPoint) {
    if (!NoteEstNumerique(valeur)) return 0;
    return int32_t(NoteUnites(valeur)) * hauteurPoint + int32_t(NoteCentiemes(valeur)) * hauteurPoint / 100;
}

TRect RectBarrePrGraphe(int32_t x, TNote valeur, int32_t largeur) {
    if (!NoteEstNumerique(valeur)) return Rect(0, 0, 0, 0);
    const int32_t h = PixelsNotePrGraphe(valeur, kHauteurPointBarresPrGraphe);
    const int32_t haut = kBasBarresPrGraphe - h + 1;
    return Rect(x, haut, x + largeur, haut + h);
}

int32_t HauteurPointEcartsPrGraphe(int32_t lignes) { return lignes > 0 ? kHauteurEcartsPrGraphe / lignes : 0; }

TRect RectEcartPrGraphe(int32_t g, int32_t z, TNote valeur, TNote reference, int32_t hauteurPoint, int32_t largeur) {
    if (!NoteEstNumerique(valeur)) return Rect(0, 0, 0, 0);
    const TNote base = NoteEstNumerique(reference) ? reference : TNote(0);
    const int32_t d = std::max<int32_t>(6, PixelsNotePrGraphe(NoteEcart(valeur, base), hauteurPoint));
    if (valeur == base) return Rect(g, z - 3, g + largeur, z + 3);
    if (valeur > base) return Rect(g, z - d, g + largeur, z);
    return Rect(g, z, g + largeur, z + d);
}

std::vector<std::pair<int32_t, int32_t>> AnglesAraigneePrGraphe(int32_t points) {
    std::vector<std::pair<int32_t, int32_t>> v;
    if (points <= 0) return v;
    const int32_t t = 360 / points;
    for (int32_t j = 0; j < points; ++j) v.emplace_back(t * j, j + 1 == points ? 360 : t * (j + 1));
    return v;
}

OptionsDessinPrGraphe OptionsDessinPrGrapheCourantes() {
    OptionsDessinPrGraphe o;
    o.MoyenneNiveau = OptionGrapheActive(kOptionGrapheMoyenneNiveau);
    o.Repartition = OptionGrapheActive(kOptionGrapheRepartition);
    o.MoyenneClasseMatiere = OptionGrapheActive(kOptionGrapheMoyenneClasse);
    o.Police = ImpressionGraphe.Police;
    return o;
}

void DessinerPageBarresPrGraphe(TCanvas& c, const PagePrGraphe& page, int premiere, const OptionsDessinPrGraphe& o) {
    const int hp = kHauteurPointBarresPrGraphe;
    GrilleDPG(c, 20, hp, page.Utilise, 20, o.Police);
    for (int b = 0; b < page.NombreColonnes(); ++b) {
        const TEnregistrementGrapheResultats* bloc = ColonneGraphe(premiere + b);
        if (!bloc) break;
        const int w = page.Largeurs[size_t(b)], r = page.Bords[size_t(b)];
        const double e = page.Echelles[size_t(b)];
        int fond = kBasBarresPrGraphe;
        const bool niveau = o.MoyenneNiveau && NoteEstNumerique(bloc->Niveau.MoyenneNiveau);
        if (niveau) fond = kBasBarresPrGraphe - PixelsNotePrGraphe(bloc->Niveau.MoyenneNiveau, hp);
        TDessinImp::RemplirRect(c, Rect(r - w, 0, r, fond), kFondBlocPrGraphe);
        if (niveau) {
            TDessinImp::RemplirRect(c, Rect(r - w, fond, r, kBasBarresPrGraphe), clGray);
            TexteDPG(c, r - w + 1, fond - 8, bloc->Niveau.Libelle, 6, clBlack, o.Police);
            TexteDPG(c, r - w + 1, fond, NoteEnTexte(bloc->Niveau.MoyenneNiveau, true, false), 6, clBlack, o.Police);
        }
        LigneDPG(c, r, 0, r, kBasBarresPrGraphe, clBlack);
        TitreBlocDPG(c, Rect(r - w + 1, kBasBarresPrGraphe + hp / 2, r - 1, kBasBarresPrGraphe + hp / 2 + 18), *bloc, o.Police);
        int x = r - w + (o.MoyenneNiveau ? EchelleDPG(20, e) : 0);
        for (const TEntreeGraphe& entree : EntreesColonneGraphe(premiere + b)) {
            const int debut = x;
            if (o.Repartition) {
                RepartitionDPG(c, x, EchelleDPG(60, e), entree.Service->Repartition, o.Police);
                x += EchelleDPG(61, e);
            }
            const TNote moyenne = entree.Service->Repartition.Moyenne;
            if (entree.Service->Eleves.empty()) {
                BarreDPG(c, x, EchelleDPG(30, e), TColor(entree.Ressource->Couleur), entree.Ressource->Nom, moyenne, o.Police);
                x += EchelleDPG(31, e);
            } else {
                for (const TypeInfosEleveGraphe& v : entree.Service->Eleves) {
                    BarreDPG(c, x, EchelleDPG(30, e), TColor(v.Couleur), v.Nom, v.Valeur, o.Police);
                    x += EchelleDPG(31, e);
                }
                if (o.MoyenneClasseMatiere && NoteEstNumerique(moyenne)) {
                    const int gauche = debut + (o.Repartition ? EchelleDPG(30, e) : 0);
                    const int y = kBasBarresPrGraphe - PixelsNotePrGraphe(moyenne, hp);
                    TexteDPG(c, gauche, y - 14, NoteEnTexte(moyenne, true, false), 8, TColor(0x000000FF), o.Police, fsBold);
                    LigneDPG(c, gauche, y, x, y, TColor(0x000000FF));
                }
            }
        }
    }
}

void DessinerPageEcartsPrGraphe(TCanvas& c, const PagePrGraphe& page, int premiere, const OptionsDessinPrGraphe& o) {
    const int L = CalculerNombreLignesEcart();
    const int hp = HauteurPointEcartsPrGraphe(L);
    const int H = hp * L, z = hp * (L / 2);
    TDessinImp::RemplirRect(c, Rect(10, 0, page.Utilise, H), kFondBlocPrGraphe);
    GrilleDPG(c, L, hp, page.Utilise, L - L / 2, o.Police);
    for (int b = 0; b < page.NombreColonnes(); ++b) {
        const TEnregistrementGrapheResultats* bloc = ColonneGraphe(premiere + b);
        if (!bloc) break;
        const int w = page.Largeurs[size_t(b)], r = page.Bords[size_t(b)];
        const double e = page.Echelles[size_t(b)];
        const int precedent = b == 0 ? 10 : page.Bords[size_t(b - 1)];
        int i = 0;
        for (const TEntreeGraphe& entree : EntreesColonneGraphe(premiere + b)) {
            const TNote moyenne = entree.Service->Repartition.Moyenne;
            // one column an entry: its first pupil against the entry's average, or the entry against
            // the level
            const bool eleves = !entree.Service->Eleves.empty();
            const TNote v = eleves ? entree.Service->Eleves.front().Valeur : moyenne;
            const TNote a = eleves ? moyenne : bloc->Niveau.MoyenneNiveau;
            const bool montrer = eleves ? o.MoyenneClasseMatiere : o.MoyenneNiveau;
            const int pas = EchelleDPG(51, e), largeur = EchelleDPG(50, e);
            const int g = precedent + 3 + pas * i;
            TDessinImp::RemplirRect(c, Rect(precedent + 1 + pas * i, z - 1, precedent + 1 + pas * i + EchelleDPG(56, e), z + 1),
                                    TColor(0x000000FF));
            const TRect ecart = RectEcartPrGraphe(g, z, v, a, hp, largeur);
            if (ecart.Right > ecart.Left) TDessinImp::RemplirRect(c, ecart, TColor(bloc->MetaMatiere.Couleur));
            if (montrer && NoteEstNumerique(a)) TexteDPG(c, g + 12, z + 5, NoteEnTexte(a, true, false), 6, TColor(0x000000FF), o.Police);
            c.Font.SetName(o.Police);
            c.Font.SetSize(7);
            c.Font.SetColor(clBlack);
            TDessinImp::EcrireTexte(c, Rect(g, H + 2, g + largeur, H + 20), entree.Matiere->LibelleCourt.substr(0, 16), 2, 2, true, "");
            ++i;
        }
        LigneDPG(c, r, 0, r, H, clBlack);
        TitreBlocDPG(c, Rect(r - w + 1, H + 20, r - 1, H + 38), *bloc, o.Police);
    }
}

} // namespace tvl
