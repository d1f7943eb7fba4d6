/*
 * Builds and prints identity cards for professors, one page each, and stores the photo option with
 * the print panel's settings. The constructor links the form to its panel and gives the shared
 * drawing code its photo and SMS lookups; FormShow then restores the options and FormClose saves
 * them. When a print pass starts, the base class calls RemplirFiches, which makes each chosen
 * professor current, lets AjouterFicheProfesseur add the lines and pads the page. The drawing
 * happens later, from those lines and the professor number each one carries. Demande supplies the
 * same source of professors to the empty check, the counts shown and the printing.
 */
#include "printouts/sheets/EcnImpRessourceProfesseurIdent.h"

#include <QCheckBox>
#include <QGroupBox>

#include "controls/AdministrationPourEcrans.h"
#include "objectdb/Traduction.h"
#include "people/pupils/photos/StockagePhotos.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "print/engine/VclQrBande.h"
#include "print/options/Proprietes.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/LiaisonFicheImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/dispatch/LancementImpressions.h"
#include "printouts/lists/EcnImpListeProfesseur.h"
#include "tables/NumerosTables.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"

namespace tvl {

using namespace vcl;

namespace {

constexpr const char* kOptionsEcnImpRessourceProfesseurIdent = "impFicheProfesseur";
constexpr const char* kOptionAvecPhoto = "AvecPhoto";

// The form built last, or null. It lets FinaliserImpRessourceProfesseurIdent close a form that is
// still open, and the pointer does not own it.
TFicheImpRessourceProfesseurIdent* OuverteEcnImpRessourceProfesseurIdent = nullptr;

// Les classes dont le professeur est principal, séparées par ", ".
std::string ClassesPrincipales(uint32_t professeur) {
    std::string noms;
    // The callback has no capture, so the string being built travels through the void pointer. The
    // separator goes in before each name but the first: classes 3A and 4B give "3A, 4B", and a
    // professor with no class gives an empty string.
    ProfesseurParcourirClassesPrincipales(
        professeur,
        [](void* d) {
            std::string& n = *static_cast<std::string*>(d);
            n += (n.empty() ? "" : ", ") + ClasseCourante().Nom.Texte();
            return false;
        },
        &noms);
    return noms;
}

// Empty when the professor has no profile or when the profile's record can't be read. The caller
// then still adds its value line, with blank text.
std::string ProfilProfesseur(uint32_t professeur) {
    uint32_t profil = 0;
    if (!ProfilDuProfesseur(professeur, profil)) return {};
    const auto p = LireEnregistrement<AutorisationProfesseur>(profil);
    return p ? p->Libelle.Texte() : std::string();
}

} // namespace

// Reads the current professor throughout, so the caller must have positioned the record first, as
// RemplirFiches does through SurEnregistrement. Each label line is added just before its value
// line, and the order of the calls is the order on paper.
void AjouterFicheProfesseur(TLignesFicheIdentite& f, bool administrateur) {
    const uint32_t professeur = NumeroProfesseurCourant();
    const std::string nom = FormaterNomProfesseurCourant(true, 2);
    f.Ajouter(kLigneFicheTitre, nom);
    // The title is drawn over its own line and the next one, so at least one blank line must
    // follow it. The section titles below need theirs for the same reason.
    f.Vides(2);
    f.Ajouter(kLigneFicheSectionPhoto, TraduireCle("EcnAffInfosProfesseurIdentIdentite"));
    f.Vides(1);
    f.Libelles(TraduireCle("EcnImpFicheCiviliteNomPrenoms"));
    f.Valeurs(nom);
    f.Libelles(TraduireCle("TvlConstAdresse"));
    f.Valeurs(LireAdresse1ProfesseurCourant());
    for (const std::string& ligne : {LireAdresse2ProfesseurCourant(), LireAdresse3ProfesseurCourant(), LireAdresse4ProfesseurCourant()})
        if (ligne.find_first_not_of(' ') != std::string::npos) f.Valeurs(ligne);
    f.Libelles(TraduireCle("EcnAffInfosProfesseurIdentCodePostal"), TraduireCle("EcnAffInfosProfesseurIdentVille"));
    f.Valeurs(LireCodePostalProfesseurCourant(), LireVilleProfesseurCourant());
    // The last argument asks for the SMS box on this label line, after the mobile label. The
    // drawing code leaves it out when the professor has no mobile number.
    f.Libelles(TraduireCle("EcnAffInfosProfesseurIdentTelFixe"), TraduireCle("EcnAffInfosProfesseurIdentTelPortable"), true);
    f.Valeurs(LireTelFixeProfesseurCourant(), LireTelPortableProfesseurCourant());
    const std::string email = LireEmailProfesseurCourant(1);
    f.Libelles(TraduireCle("EcnAffInfosProfesseurIdentEmail"), TraduireCle("EcnAffInfosProfesseurIdentNumen"));
    f.Valeurs(email, LireNumenProfesseurCourant());
    // These two answers concern the use of the email address, so they are left out when there is
    // none.
    if (!email.empty()) {
        f.Libelles(TraduireCle("EcnAffInfosProfesseurIdentEmailAdministration"), TraduireCle("EcnAffInfosProfesseurIdentCBMailParentsDEleve"));
        f.Valeurs(OuiNonFicheIdentite(ProfesseurDestinataireEmail(professeur, 1)),
                  OuiNonFicheIdentite(ProfesseurCorrespondanceParents(professeur, 1)));
    }
    // This line closes the frame: its bottom edge is drawn from here, so it must come right after
    // the last field of the section.
    f.Ajouter(kLigneFicheFinSection);
    f.Vides(2);
    f.Ajouter(kLigneFicheSection, TraduireCle("EcnAffInfosProfesseurIdentAnneeEnCours"));
    f.Vides(1);
    const std::string classes = ClassesPrincipales(professeur);
    if (classes.empty()) {
        f.Libelles(TraduireCle("EcnImpRessourceProfesseurIdentNonPrincipal"));
    } else {
        // The separator placed by ClassesPrincipales tells one class from several: "3A" takes the
        // singular label, "3A, 4B" the plural one.
        f.Libelles(TraduireCle(classes.find(", ") == std::string::npos ? "EcnImpRessourceProfesseurIdentPrincipalUneClasse"
                                                                        : "EcnImpRessourceProfesseurIdentPrincipalDesClasses"));
        f.Valeurs(classes);
    }
    if (administrateur) {
        f.Libelles(TraduireCle("EcnAffInfosProfesseurIdentIdentifiant"), TraduireCle("EcnAffInfosProfesseurIdentMotDePasse"));
        // le mot de passe comme la liste le montre : en clair pour qui peut modifier les fiches
        f.Valeurs(LireLoginProfesseurCourant(), TexteMotDePasseInternetProfesseur());
    }
    f.Libelles(TraduireCle("EcnImpRessourceProfesseurIdentProfilAutorisation"));
    f.Valeurs(ProfilProfesseur(professeur));
    if (administrateur) {
        f.Libelles(TraduireCle("EcnAffInfosProfesseurIdentCBAutoriseConsultationCDT"));
        f.Valeurs(OuiNonFicheIdentite(ProfesseurAutorisationCDT()));
    }
    f.Ajouter(kLigneFicheFinSection);
}

TFicheImpRessourceProfesseurIdent::TFicheImpRessourceProfesseurIdent(QWidget* owner)
    : TFicheImpRessourceProfesseurIdent(DemandeListeProfesseurs(), owner) {}

TFicheImpRessourceProfesseurIdent::TFicheImpRessourceProfesseurIdent(DemandeImpLignes<LigneTriProfesseur> demande, QWidget* owner)
    : TFicheImpFicheIdentite(owner, "FicheImpRessourceProfesseurIdent", "EcnImpRessourceProfesseurIdentTitreDocument"),
      Demande(std::move(demande)) {
    QRVCLReport1.CoeffHauteurLigne = 1;
    GBContenu = vcl::Child<QGroupBox>(this, "GBContenu").Bounds(0, 0, 440, 44);
    GBContenu->hide();
    CBPhoto = vcl::Child<QCheckBox>(GBContenu, "CBPhoto").Bounds(10, 18, 420, 18);
    QObject::connect(CBPhoto, &QCheckBox::toggled, [this](bool coche) { AvecPhoto = coche; });
    // In units of 1/1900 of the printable width. With the two columns of 50 that the grid adds, 50
    // + 50 + 700 + 1100 fills exactly 1900.
    dessin_.LargeurGauche = 700;
    dessin_.LargeurDroite = 1100;
    // AvecPhoto is read when the title is drawn, not when the form is built, so ticking the box
    // counts for the next pass. An empty array makes DessinerPhotoFiche draw neither picture nor
    // border.
    dessin_.Photo = [this](uint32_t professeur) {
        TFluxMemoire flux;
        if (!AvecPhoto || !LirePhotoProfesseur(professeur, flux)) return QByteArray();
        return flux.EnOctets();
    };
    // Both lookups go by professor number, because at drawing time the current professor is no
    // longer the one whose card is drawn.
    dessin_.AUnPortable = [](uint32_t professeur) { return !LireTelPortableProfesseur(professeur).empty(); };
    dessin_.AccepteSMS = [](uint32_t professeur) { return ProfesseurAccepteSMSParHandle(professeur); };
    RelierFicheImpression(this);
    // la base n'a que le professeur par défaut
    if (LignesAImprimer(SourceListeProfesseurs(Demande), TRessourceImpression::Tout).empty())
        Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
    OuverteEcnImpRessourceProfesseurIdent = this;
}

TFicheImpRessourceProfesseurIdent::~TFicheImpRessourceProfesseurIdent() {
    // A newer form may have taken the pointer; closing the older one must not clear it.
    if (OuverteEcnImpRessourceProfesseurIdent == this) OuverteEcnImpRessourceProfesseurIdent = nullptr;
}

void TFicheImpRessourceProfesseurIdent::FormShow() {
    TQRVCLImprimante& p = *QRVCLImprimante1;
    GBContenu->setTitle(AnsiToQString(TraduireCle("TvlRepImpressionContenu")));
    CBPhoto->setText(AnsiToQString(TraduireCle("EcnImpRessourceProfesseurIdentAjouterPhoto")));
    p.AjouterControleMiseEnPage(GBContenu);
    OuvrirPanneauImpression(*this, p, 494, 365, TraduireCle("EcnImpRessourceProfesseurIdentTitreFenetre"));
    ChargerPanneauImpression(p, kOptionsEcnImpRessourceProfesseurIdent);
    const TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsEcnImpRessourceProfesseurIdent);
    // Without stored settings the photo is off. The field is set directly because setChecked emits
    // toggled only when the state changes.
    AvecPhoto = o ? o->LireBooleen(kOptionAvecPhoto, false) : false;
    CBPhoto->setChecked(AvecPhoto);
    p.ActiverChoixPolice(false);
    p.ActiverCaseEntete(false);
    DefinirNombresLignes(p, SourceListeProfesseurs(Demande));
}

void TFicheImpRessourceProfesseurIdent::FormClose() {
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes(kOptionsEcnImpRessourceProfesseurIdent);
    if (!o) return;
    // l'option de la photo enregistrée avec les réglages du panneau, à neuf
    o->Vider();
    // The panel settings and the photo option share one property set, so both are written after it
    // is emptied; emptying it later would lose them.
    QRVCLImprimante1->SauverProprietes(o);
    o->AjouterBooleen(kOptionAvecPhoto, AvecPhoto);
}

void TFicheImpRessourceProfesseurIdent::QRVCLImprimante1InitialiserLesParametres() {
    QRVCLImprimante1->SetSelectionPortrait(true);
    EnteteSansPiedImpression(*QRVCLImprimante1, false, "");
}

void TFicheImpRessourceProfesseurIdent::RemplirFiches(TLignesFicheIdentite& fiche, uint32_t parPage) {
    const bool administrateur = AdministrationEcrans.EstAdministrateur();
    for (const LigneTriProfesseur& l : LignesAImprimer(SourceListeProfesseurs(Demande), RessourceCochee(*QRVCLImprimante1))) {
        // Must come before any line is added: each line copies this number, which later finds the
        // photo and the SMS answers.
        fiche.ChangerPersonne(l.Professeur);
        const auto p = LireEnregistrement<Professeur>(l.Professeur);
        // sans son enregistrement ou sans ses données personnelles, le professeur n'a pas de fiche
        if (!p || !LireEnregistrement<InfosProfesseur>(p->InfosProfesseur)) continue;
        // Padding after each card makes the next one start at the top of a page: with 40 lines per
        // page, a card of 27 lines gets 13 blank ones.
        if (SurEnregistrement(UniteProfesseurs(), l.Professeur, [&] { AjouterFicheProfesseur(fiche, administrateur); }))
            fiche.CompleterPage(parPage);
    }
}

bool LancerImpRessourceProfesseurIdent(bool requeteSeule) {
    if (requeteSeule) return true;
    return OuvrirFicheImpression<TFicheImpRessourceProfesseurIdent>(DemandeListeProfesseurs());
}

void InitialiserImpRessourceProfesseurIdent() {
    InscrireImpressionEcran(kOptionsEcnImpRessourceProfesseurIdent, LancerImpRessourceProfesseurIdent);
}

void FinaliserImpRessourceProfesseurIdent() {
    // Closing comes first, while the screen is still registered; the pointer is null when no form
    // is open.
    if (OuverteEcnImpRessourceProfesseurIdent) OuverteEcnImpRessourceProfesseurIdent->Close();
    DesinscrireImpressionEcran(kOptionsEcnImpRessourceProfesseurIdent);
}

} // namespace tvl
