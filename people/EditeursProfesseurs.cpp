#include "people/EditeursProfesseurs.h"

#include "foundation/Codage.h"
#include "platform/windows/Collation.h"
#include "recordstore/NetQa.h"
#include "tables/ConnexionEnseignant.h"
#include "tables/CrochetsTables.h"
#include "tables/TvlProfesseur.h"

namespace tvl {

TImageProfesseurEnSaisie ImageProfesseurEnSaisie;

namespace {
std::string Rogner(const std::string& t) {
    const auto debut = t.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return t.substr(debut, t.find_last_not_of(' ') - debut + 1);
}
} // namespace

bool ValiderNomProfesseur(const std::string& saisi, std::string& refus) {
    refus.clear();
    const std::string nom = Rogner(saisi).substr(0, 30);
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
    const std::string prenom = Rogner(saisi).substr(0, 16);
    bool ok = true;
    if (ligneCreation) {
        // un nom vide ne crée rien
        if (Rogner(ImageProfesseurEnSaisie.Nom).empty()) {
            refus = "TvlConstNomVide";
            ok = false;
        } else if (!CreerProfesseur(Rogner(ImageProfesseurEnSaisie.Nom).substr(0, 30), prenom)) {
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
    if (ok) FichierBaseReseau.MarquerBaseModifiee();
    ImageProfesseurEnSaisie = {};
    return ok;
}

bool ValiderLoginProfesseur(const std::string& saisi, std::string& refus) {
    refus.clear();
    const std::string login = Rogner(saisi);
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

bool ValiderMotDePasseInternetProfesseur(const std::string& saisi, std::string& refus) {
    refus.clear();
    // le masque revalidé tel quel n'est pas recodé
    if (ProfesseurMotDePasseMasque() && saisi == kMotDePasseMasque) return true;
    const std::string mot = Rogner(saisi);
    if (mot.size() < 6) {
        refus = "EcnProfesseurMotDePasseTropCours";
        return false;
    }
    return ModifierMotDePasseInternetProfesseur(TCustomCodage::Coder(win::UpperCase1252(mot), ""), ModeEnseignant());
}

std::string MotDePasseInternetAEditer() {
    if (ProfesseurMotDePasseMasque()) return kMotDePasseMasque;
    return TCustomCodage::Decoder(LireMotDePasseInternetCodeProfesseurCourant());
}

} // namespace tvl
