#pragma once
// La fiche d'identité des élèves : pour chaque élève choisi, une ou plusieurs pages de ce que la base
// sait de lui (identité, scolarité, responsables, contacts d'urgence, année précédente, entreprise),
// sa photo en option. Chaque ligne imprimée est une ligne du document, dessinée sur une grille de
// huit colonnes : son genre dit quelles cellules portent un libellé, une valeur, lesquelles s'étendent.
// La fiche n'a pas d'écran à elle : le lot de documents par élève la construit cachée (mode 1),
// la montre pour ses options, puis l'imprime en silence (mode 2) pour ses élèves ou un seul.
#include <QByteArray>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Forms.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/ShortString.h"

class QCheckBox;
class QGroupBox;

namespace tvl {

class TQRVCLBande;
class TQRVCLImprimante;

enum BlocFicheEleve : uint8_t {
    kBlocIdentite = 0,
    kBlocScolarite = 1,
    kBlocResponsables = 2,
    kBlocContacts = 3,
    kBlocAnneePrecedente = 4,
    kBlocEntreprise = 5,
};

enum TypeLigneFicheEleve : uint8_t {
    kFicheEleveTitre = 0,
    kFicheEleveLibelles = 1,
    kFicheEleveValeurs = 2,
    kFicheEleveLibelleAValeurs = 3,  // un libellé en colA, des valeurs ailleurs
    kFicheEleveValeurALibelles = 4,  // une valeur en colA, des libellés ailleurs
    kFicheEleveFin = 5,
    kFicheEleveBlanche = 6,
    kFicheEleveEnTete = 7,
    kFicheEleveVide = 8,
};

struct LigneFicheEleve {
    uint32_t Numero;
    uint8_t Bloc;
    uint32_t Eleve;
    uint8_t CinqCellules, SansColB, ColBLarge, Separateur, ColALarge;
    uint8_t Type;
    ShortString<200> Titre;
    ShortString<200> ColA, ColB, ColC, ColD, ColE;
    uint8_t SMSColB, SMSColE, MailColA, MailColD;
    uint8_t CocheGauche, CocheDroite;
};

// Les lignes d'un passage, remplies en mémoire puis versées au document. Chaque ligne neuve part
// d'une ligne vide qui garde le bloc et l'élève de la précédente.
class TLignesFicheEleve {
public:
    LigneFicheEleve& Ajouter(uint8_t type);
    LigneFicheEleve& Libelles(const std::string& a, const std::string& b = {}, const std::string& c = {}, const std::string& d = {},
                              const std::string& e = {});
    LigneFicheEleve& Valeurs(const std::string& a, const std::string& b = {}, const std::string& c = {}, const std::string& d = {},
                             const std::string& e = {});
    void Vide() { Ajouter(kFicheEleveVide); }
    void Blanche() { Ajouter(kFicheEleveBlanche); }
    void Titre(uint8_t bloc, const char* cle);
    void Fin(bool suivieDUneVide = true);
    void EnTete(const std::string& nom);
    void ChangerEleve(uint32_t eleve) { eleve_ = eleve; }
    // Les lignes qui restent sur la page en cours : une page entière quand elle est pleine juste.
    uint32_t Restantes(uint32_t parPage) const;
    void CompleterPage(uint32_t parPage);
    std::vector<LigneFicheEleve> Lignes;

private:
    uint8_t bloc_ = 0;
    uint32_t eleve_ = 0;
};

struct OptionsFicheEleve {
    bool Photo = false, Scolarite = true, Responsables = true, Contacts = false, AnneePrecedente = true, Entreprise = true;
};

// Les textes calculés, pour la fiche et les essais.
// La date de naissance, deux blancs et majeur ou mineur ; vide sans date.
std::string TexteNaissanceFicheEleve(double naissance, double maintenant);
// Les repas d'un élève : `offerts` bit 0 le midi, bit 1 le soir ; `repas` ses repas de chaque jour
// (0 lundi à 6 dimanche, mêmes bits) ; `jours` les jours ouverts dans l'ordre de la semaine de la
// grille (1 dimanche à 7 samedi). Vide quand le régime n'offre aucun repas.
std::string TexteRepasFicheEleve(uint8_t offerts, const uint8_t repas[7], const std::vector<int32_t>& jours);
// Le texte des enfants à charge d'une famille.
std::string TexteEnfantsFicheEleve(int32_t n, int32_t secondDegre, int32_t etablissement);

// Les lignes d'un élève ajoutées à `f` : l'en-tête, l'identité, puis chaque bloc dont l'option est
// cochée ; `parPage` décide des blocs qui passent à la page suivante. Faux quand l'élève n'existe pas.
bool AjouterFicheEleve(TLignesFicheEleve& f, uint32_t eleve, const OptionsFicheEleve& options, uint32_t parPage, double maintenant);

// Ce que l'écran courant donne à la fiche : ses élèves sélectionnés, ceux de l'extraction (les élèves
// des classes ou des groupes sélectionnés), et de quel écran il s'agit.
struct DemandeFicheEleve {
    enum Ecran : uint8_t { Eleves, Classes, Groupes };
    Ecran DeQuelEcran = Eleves;
    std::vector<uint32_t> Selection;
    std::vector<uint32_t> Extraction;
};

class TFicheImpRessourceClasseIdent : public vcl::TForm {
public:
    // Le constructeur du lot : mode 0 normal, 1 intégré, 2 silencieux ; `lot` donne les élèves à
    // chaque passage.
    TFicheImpRessourceClasseIdent(QWidget* owner, uint8_t mode, std::function<DemandeFicheEleve()> lot);
    ~TFicheImpRessourceClasseIdent() override;

    TQRVCLImprimante* QRVCLImprimante1 = nullptr;
    TQRVCLReport QRVCLReport1;
    QGroupBox* GroupBoxContenu = nullptr;
    QCheckBox *CheckBoxPhotoEleve = nullptr, *CheckBoxScolarite = nullptr, *CheckBoxResponsables = nullptr,
              *CheckBoxContact = nullptr, *CheckBoxAnneePrec = nullptr, *CheckBoxEntreprise = nullptr;
    // Hors du mode normal : vrai imprime la sélection, faux l'extraction ; le lot le règle.
    bool ImprimerSelection = true;
    ResultatPassage DernierPassage;

    void FormShow();
    void FormClose();
    void QRVCLImprimante1InitialiserLesParametres();
    void QRVCLImprimante1ClickButton(uint32_t bouton);
    void QRVCLReport1DefinirColonne(TQRVCLBande*& bande);
    bool QRVCLReport1Lire(uint32_t ligne);
    bool Imprimer(bool apercu) { return Imprimer(apercu ? 1 : 2, 0); }
    // Le passage : 1 aperçu, 2 impression, 3 ferme ; `eleve` seul quand il est donné (le lot). Vrai
    // quand des pages ont été préparées.
    bool Imprimer(uint32_t bouton, uint32_t eleve);
    std::vector<uint32_t> ElevesAImprimer() const;
    uint8_t Mode() const { return mode_; }

private:
    void ChargerOptions();
    uint8_t mode_ = 0;
    uint32_t eleve_ = 0;
    std::function<DemandeFicheEleve()> lot_;
    DemandeFicheEleve demande_;
    TLignesImpression<LigneFicheEleve> lignes_;
};

// Les options de la fiche, lues de l'arbre des impressions sous "impFicheEleve" et enregistrées à la
// fermeture ; les cases les suivent à chaque clic.
OptionsFicheEleve& OptionsImpFicheEleve();

} // namespace tvl
