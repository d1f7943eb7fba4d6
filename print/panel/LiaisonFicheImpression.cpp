/*
 * Takes a print form's settings panel through its life: creation and attachment to the report,
 * sizing on opening, loading and saving of settings, header setup before a print. Opening comes
 * before loading, since CreerFenetre would wipe settings loaded earlier. Loading and saving go
 * through the same property store, so what one session saves is what the next one finds.
 */
#include "print/panel/LiaisonFicheImpression.h"

#include "basefile/EnteteBase.h"
#include "print/options/ProprietesImpression.h"

namespace tvl {

TQRVCLImprimante* CreerPanneauImpression(QWidget* fiche, TQRVCLReport& rapport, const ReglagesPanneauImpression& r) {
    auto* panneau = new TQRVCLImprimante(fiche);
    panneau->setObjectName(r.Nom);
    rapport.PageOrientation = report::Orientation::Portrait;
    rapport.Couleur = true;
    panneau->SetEtat(&rapport);
    panneau->SetMiseEnPageAffichage(true);
    panneau->SetMargesAffichage(true);
    panneau->SetPoliceAffichage(true);
    panneau->SetRessourcesAffichage(r.Ressources);
    if (r.SansOptionsDeListe) panneau->SetOptionsDeListeAffichage(false);
    if (r.TailleMin) panneau->SetTailleFontMin(r.TailleMin);
    if (r.TailleMax) panneau->SetTailleFontMax(r.TailleMax);
    if (r.BoutonMail) panneau->SetBoutonMailAffichage(true);
    panneau->SetSelectionPortrait(true);
    if (r.NumeroPage) panneau->SetNumeroPageAffichage(true);
    return panneau;
}

void OuvrirPanneauImpression(vcl::TForm& fiche, TQRVCLImprimante& panneau, int largeur, int hauteur,
                             const std::string& titre) {
    // The size is set before PlaceOnShow, so that the centring is worked out from the final width
    // and height and not from the designed ones.
    fiche.SetBounds(fiche.Left(), fiche.Top(), largeur, hauteur);
    // à sa taille, au milieu de la fenêtre principale, non sur ses menus au coin de l'écran
    if (fiche.Position == vcl::TPosition::poDesigned) fiche.Position = vcl::TPosition::poMainFormCenter;
    fiche.PlaceOnShow();
    panneau.setGeometry(0, 0, largeur, hauteur);
    if (!titre.empty()) fiche.SetCaption(titre);
    panneau.CreerFenetre();
}

void ChargerPanneauImpression(TQRVCLImprimante& panneau, const char* options) {
    panneau.ChargerProprietes(ObtenirProprietesImpression().ObtenirProprietes(options), false);
    panneau.SetA_NomEtablissement(ParametresBaseCourante().NomImprime.Texte());
}

// `options` must be the key given to ChargerPanneauImpression; under another key the next opening
// would not find these settings.
void SauverPanneauImpression(TQRVCLImprimante& panneau, const char* options) {
    panneau.SauverProprietes(ObtenirProprietesImpression().ObtenirProprietes(options));
}

// The title is set even when `entete` is false; only the display of the header depends on that
// flag.
void EnteteSansPiedImpression(TQRVCLImprimante& panneau, bool entete, const std::string& titre) {
    panneau.SetEnteteAffichage(entete);
    panneau.SetA_TitrePage(titre);
    panneau.SetPiedAffichage(false);
    panneau.SetA_PiedPage("");
    panneau.SetImprimerTraitSeparation(false);
}

} // namespace tvl
