#include "people/EditeursProfesseurs.h"

#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "foundation/Codage.h"
#include "foundation/LongSet.h"
#include "objectdb/TableauIndices.h"
#include "platform/windows/Collation.h"
#include "recordstore/NetQa.h"
#include "recordstore/Stockage.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/CrochetsTables.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/personnes/TvlOrdresProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "controls/DialoguesPourEcrans.h"

namespace tvl {

TImageProfesseurEnSaisie ImageProfesseurEnSaisie;

namespace {
std::string RognerEditeursProfesseurs(const std::string& t) {
    const auto debut = t.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}
} // namespace

bool ValiderNomProfesseur(const std::string& saisi, std::string& refus) {
    refus.clear();
    const std::string nom = RognerEditeursProfesseurs(saisi).substr(0, 30);
    if (nom.empty()) {
        refus = "TvlConstNomVide";
        return false;
    }
    Professeur image = ProfesseurCourant();
    image.Nom.Affecter(nom);
    if (!ModifierProfesseur(image, true)) {
        refus = "TvlConstNomDejaDansListe";
        return false;
    }
    return true;
}

bool ValiderPrenomProfesseur(const std::string& saisi, bool ligneCreation, std::string& refus) {
    refus.clear();
    const std::string prenom = RognerEditeursProfesseurs(saisi).substr(0, 16);
    bool ok = true;
    if (ligneCreation) {
        // un nom vide ne crée rien
        if (RognerEditeursProfesseurs(ImageProfesseurEnSaisie.Nom).empty()) {
            refus = "TvlConstNomVide";
            ok = false;
        } else if (!CreerProfesseur(RognerEditeursProfesseurs(ImageProfesseurEnSaisie.Nom).substr(0, 30), prenom)) {
            refus = "EcnProfesseurDejaDansListe";
            ok = false;
        }
    } else {
        Professeur image = ProfesseurCourant();
        image.Prenom.Affecter(prenom);
        if (!ModifierProfesseur(image, true)) {
            refus = "EcnProfesseurDejaDansListe";
            ok = false;
        }
    }
    if (ok) FichierBaseDonnees.MarquerBaseModifiee();
    ImageProfesseurEnSaisie = {};
    return ok;
}

bool ValiderLoginProfesseur(const std::string& saisi, std::string& refus) {
    refus.clear();
    const std::string login = RognerEditeursProfesseurs(saisi);
    if (login.size() < 5) {
        refus = "TvlProfesseurLoginTropPetit";
        return false;
    }
    if (!ModifierLoginProfesseur(login)) {
        refus = "TvlProfesseurLoginDejaExistant";
        return false;
    }
    return true;
}

namespace {
// Le professeur courant a un mot de passe dans sa fiche (ni vide ni celui par défaut).
bool ProfesseurAMotDePasseFiche() {
    const std::string clair = TCustomCodage::Decoder(LireMotDePasseInternetCodeProfesseurCourant());
    return !clair.empty() && clair != MotDePasseParDefaut();
}
} // namespace

bool ValiderMotDePasseInternetProfesseur(const std::string& saisi, std::string& refus) {
    refus.clear();
    // le masque revalidé tel quel n'est pas recodé
    if (saisi == kMotDePasseMasque && (ProfesseurMotDePasseMasque() || ProfesseurAMotDePasseFiche())) return true;
    const std::string mot = RognerEditeursProfesseurs(saisi);
    if (mot.size() < 6) {
        refus = "EcnProfesseurMotDePasseTropCours";
        return false;
    }
    return ModifierMotDePasseInternetProfesseur(TCustomCodage::Coder(win::UpperCase1252(mot), ""), ModeEnseignant());
}

// Un mot de passe ne se relit jamais : l'administrateur qui le donne le tape, et seul ce moment le
// montre ; ensuite la fiche, la liste et ses impressions n'en montrent que le masque.
std::string MotDePasseInternetAEditer() { return ProfesseurAMotDePasseFiche() ? std::string(kMotDePasseMasque) : std::string(); }

std::string MotDePasseInternetAffiche() {
    return ProfesseurMotDePasseMasque() || ProfesseurAMotDePasseFiche() ? std::string(kMotDePasseMasque) : std::string();
}

std::string TexteClassesPrincipalesProfesseur(uint32_t professeur) {
    if (!professeur || !UniteClasses().Table()) return {};
    // premier puis second principal, réunis dans l'ordre des classes de la base
    LongSet classes{};
    LongSetInitialiser(classes);
    TPositionSauvee garde(UniteClasses().Table());
    ProfesseurParcourirClassesPrincipales(
        professeur,
        [](void* d) {
            LongSetAjouter(StockageNumeroRecordCourant(UniteClasses().Table()), *static_cast<LongSet*>(d));
            return false;
        },
        &classes);
    std::string texte;
    for (uint32_t i = 1; i <= classes.Nombre; ++i) {
        if (!StockageAllerAuRecord(UniteClasses().Table(), classes[i])) continue;
        std::string nom;
        LireNomClasseCourante(nom);
        if (!texte.empty()) texte += ", ";
        texte += nom;
    }
    LongSetLiberer(classes);
    return texte;
}

bool BasculerDestinataireEmailProfesseur(int drapeau) {
    if (!ProfesseurAllerAuxInfos()) return false;
    const InfosProfesseur& i = InfosProfesseurCourante();
    if (i.Emails[0].Adresse.Texte().empty()) return false;
    const bool actif = (i.Emails[0].Drapeaux >> drapeau) & 1;
    return ModifierExpediteurAutoriseProfesseur(drapeau, 1, !actif);
}

bool BasculerSMSProfesseur() {
    if (LireTelPortableProfesseurCourant().empty()) return false;
    return ModifierAccepteSMSProfesseur(!ProfesseurAccepteSMS());
}

bool BasculerConsultationCDTProfesseur() {
    return ModifierAutorisationCDTProfesseur(!ProfesseurAutorisationCDT());
}

namespace {
// Une copie de l'ensemble des professeurs sélectionnés de la vue.
struct CopieSelectionEditeursProfesseurs {
    LongSet e{};
    CopieSelectionEditeursProfesseurs() {
        LongSetInitialiser(e);
        const LongSet& s = SelectionRessources[kVueRessourceProfesseurs].Ensemble();
        for (uint32_t i = 1; i <= s.Nombre; ++i) LongSetAjouter(s[i], e);
    }
    ~CopieSelectionEditeursProfesseurs() { LongSetLiberer(e); }
};
} // namespace

bool ChoisirCiviliteProfesseurs(QWidget* ancre) {
    uint32_t civilite = 0;
    if (!DialoguesEcrans.ChoisirCiviliteProfesseur(ancre, civilite)) return false;
    CopieSelectionEditeursProfesseurs c;
    ModifierCiviliteProfesseursDuTableau(c.e, civilite);
    return true;
}

bool ChoisirAutorisationProfesseurs(QWidget* ancre) {
    uint32_t profil = 0;
    if (!DialoguesEcrans.ChoisirAutorisation(ancre, profil))
        return false;
    CopieSelectionEditeursProfesseurs c;
    ModifierAutorisationProfesseursDuTableau(c.e, profil);
    return true;
}

bool ChoisirDisciplineProfesseurs(QWidget* ancre) {
    uint32_t discipline = 0;
    if (!DialoguesEcrans.ChoisirDiscipline(ancre, discipline))
        return false;
    TTableauIndices professeurs;
    const LongSet& s = SelectionRessources[kVueRessourceProfesseurs].Ensemble();
    for (uint32_t i = 1; i <= s.Nombre; ++i) professeurs.AjouterEnFin(s[i]);
    if (professeurs.NombreElements() == 0 || !ModifierDisciplineProfesseursDuTableau(professeurs, discipline)) return false;
    FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

} // namespace tvl
