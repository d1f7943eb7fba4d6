#pragma once
// Le magasin des photos : une photo JPEG par élève et par professeur, hors de la base, dans
// PHOTO/<numéro de dossier de la base>/ELEVES (ou ENSEIGNANTS)/<Ident>.jpg sous le dossier des
// données. Lui seul bâtit ces chemins : lire, écrire, exporter et supprimer passent par lui. Les
// photos ne font pas partie de la base : rien n'est journalisé ni marqué modifié, mais chaque
// opération tourne sous sa commande de modification.
#include <QByteArray>
#include <QImage>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/LongSet.h"

namespace tvl {

// Un flux en mémoire, créé et libéré par l'appelant : ses octets et la position d'écriture ou de
// lecture.
class TFluxMemoire {
public:
    const std::vector<uint8_t>& Octets() const { return octets_; }
    size_t Taille() const { return octets_.size(); }
    size_t Position() const { return position_; }
    void Positionner(size_t position) { position_ = position < octets_.size() ? position : octets_.size(); }
    void Vider() { octets_.clear(), position_ = 0; }
    // À la position courante, en écrasant puis en prolongeant.
    void Ecrire(const void* donnees, size_t taille);
    // Ce qui reste depuis la position, au plus `taille` octets ; le nombre lu.
    size_t Lire(void* donnees, size_t taille);
    QByteArray EnOctets() const { return QByteArray(reinterpret_cast<const char*>(octets_.data()), qsizetype(octets_.size())); }

private:
    std::vector<uint8_t> octets_;
    size_t position_ = 0;
};

constexpr uint32_t CM_LIRE_PHOTO_ELEVE = 0x80830000u;
constexpr uint32_t CM_LIRE_TOUTES_PHOTO_ELEVE_CLASSE = 0x80830001u;
constexpr uint32_t CM_LIRE_TOUTES_PHOTO_ELEVE_GROUPE = 0x80830002u;
constexpr uint32_t CM_ECRIRE_PHOTO_ELEVE = 0x80830003u;
constexpr uint32_t CM_EXPORTER_TOUTES_PHOTO_ELEVE_CLASSE = 0x80830004u;
constexpr uint32_t CM_EXPORTER_TOUTES_PHOTO_ELEVE_GROUPE = 0x80830005u;
constexpr uint32_t CM_LIRE_PHOTO_PROF = 0x80830006u;
constexpr uint32_t CM_ECRIRE_PHOTO_PROF = 0x80830007u;
constexpr uint32_t CM_SUPPRIMER_PHOTO_ELEVE = 0x80830300u;
constexpr uint32_t CM_SUPPRIMER_PHOTO_ELEVE_TABLEAU_ELEVE = 0x80830301u;
constexpr uint32_t CM_SUPPRIMER_PHOTO_ELEVE_TABLEAU_CLASSE = 0x80830302u;
constexpr uint32_t CM_SUPPRIMER_PHOTO_ELEVE_TABLEAU_GROUPE = 0x80830303u;
constexpr uint32_t CM_SUPPRIMER_TOUTES_PHOTO_ELEVE = 0x80830304u;
constexpr uint32_t CM_SUPPRIMER_PHOTO_PROF = 0x80830305u;
constexpr uint32_t CM_SUPPRIMER_PHOTO_PROF_TABLEAU_PROF = 0x80830306u;
constexpr uint32_t CM_SUPPRIMER_PHOTO_PROF_TABLEAU_CLASSE = 0x80830307u;
constexpr uint32_t CM_SUPPRIMER_TOUTES_PHOTO_PROF = 0x80830308u;

// La taille au-delà de laquelle une photo importée est réduite.
constexpr size_t kTailleMaxPhotoJPEG = 300000;

// Le dossier d'échange des photos (255 caractères au plus), réglage de la base : gardé dans le bloc
// "EchangePhotos" des réglages de la base (un octet de longueur puis 255 caractères), le dossier
// du programme par défaut.
extern std::string RepertoireEchangePhotos;
inline constexpr char kBlocEchangePhotos[] = "EchangePhotos";

// Chemins : les dossiers finissent par le séparateur ; un chemin de photo est sans ".jpg".
void RepertoirePhotosEleves(std::string& dossier);
void RepertoirePhotosProfesseurs(std::string& dossier);
void CheminPhotoEleveCourant(std::string& chemin);
void CheminPhotoProfesseurCourant(std::string& chemin);
void CheminPhotoEleve(uint32_t eleve, std::string& chemin);
void CheminPhotoProfesseur(uint32_t professeur, std::string& chemin);

bool EleveCourantSansPhoto();
bool ProfesseurCourantSansPhoto();
// Faux quand le numéro ne désigne aucun enregistrement.
bool EleveSansPhoto(uint32_t eleve);
bool ProfesseurSansPhoto(uint32_t professeur);

// Le JPEG de la personne dans le flux, à sa position ; le flux vidé quand elle n'a pas de photo.
bool LirePhotoEleve(uint32_t eleve, TFluxMemoire& flux);
bool LirePhotoProfesseur(uint32_t professeur, TFluxMemoire& flux);
// L'image de la photo ; nulle sans photo, et nulle (avec une trace) quand le fichier n'est pas
// une image valable.
QImage PhotoEleveChargerJPEG(uint32_t eleve);
// Le lot des photos des élèves de la classe (du groupe) sur l'année scolaire, ajouté au flux :
// par élève, dans l'ordre des noms, Ident (4 octets), longueur (8 octets), puis le JPEG.
bool LireToutesPhotosElevesClasse(uint32_t classe, TFluxMemoire& flux);
bool LireToutesPhotosElevesGroupe(uint32_t groupe, TFluxMemoire& flux);
void AjouterPhotoEleveCourantAuLot(TFluxMemoire& flux);

// Tout le flux devient la photo de la personne. Faux, sans rien écrire, quand le dossier ne peut
// être créé ou que le flux ne tient pas un JPEG complet.
bool EcrirePhotoEleve(uint32_t eleve, TFluxMemoire& flux);
bool EcrirePhotoProfesseur(uint32_t professeur, TFluxMemoire& flux);
// Une photo rangée en trois temps, pour que lire, décoder et écrire se fassent hors du fil
// principal : PreparerPhotoEleve (fil principal) lit l'enregistrement et fixe la place ; EcrireACote
// (n'importe quel fil : rien des tables) écrit le JPEG complet à côté de la photo, dossier créé, et
// le pousse sur le disque ; Placer (fil principal) le renomme en photo de la personne. Jusque-là
// l'ancienne photo reste entière ; ce qui a été écrit à côté sans être placé est effacé avec l'objet.
class TPhotoAPlacer {
public:
    TPhotoAPlacer() = default;
    ~TPhotoAPlacer();
    TPhotoAPlacer(TPhotoAPlacer&& autre) noexcept;
    TPhotoAPlacer& operator=(TPhotoAPlacer&& autre) noexcept;
    TPhotoAPlacer(const TPhotoAPlacer&) = delete;
    TPhotoAPlacer& operator=(const TPhotoAPlacer&) = delete;

    // Faux quand la personne n'existait pas.
    bool Preparee() const { return !chemin_.empty(); }
    // Faux, sans rien laisser, quand les octets ne sont pas un JPEG complet, que le dossier ne peut
    // être créé ou que le fichier ne peut être écrit entier.
    bool EcrireACote(const QByteArray& jpeg);
    // Faux, l'ancienne photo intacte et rien laissé à côté, quand le renommage échoue.
    bool Placer();
    // Efface ce qui a été écrit à côté.
    void Abandonner();

private:
    friend TPhotoAPlacer PreparerPhotoEleve(uint32_t eleve);
    friend TPhotoAPlacer PreparerPhotoProfesseur(uint32_t professeur);
    std::string dossier_, chemin_, aCote_;
    uint32_t commande_ = 0;
};
TPhotoAPlacer PreparerPhotoEleve(uint32_t eleve);
TPhotoAPlacer PreparerPhotoProfesseur(uint32_t professeur);
// Réduit l'image du JPEG (10 % de moins à chaque passe, les passes se composant) jusqu'à ce que
// son JPEG, réencodé, tienne en 300000 octets ; des données qui y tiennent restent telles quelles.
// Les réductions s'arrêtent à la passe de 10 %. Faux quand les données ne sont pas une image.
bool ReduirePhotoJPEG(QByteArray& jpeg);
// La photo d'un fichier choisi par l'utilisateur, prête à ranger : un JPEG complet gardé tel quel,
// un GIF ou un bitmap (contenu du format que dit l'extension) décodé puis encodé en JPEG, réduit
// sous 300000 octets. Vide pour une autre extension, un fichier illisible ou un contenu refusé ;
// `image` reçoit l'image décodée d'un GIF ou d'un bitmap, `reduite` dit si la photo a été réduite.
QByteArray PhotoJPEGDuFichier(const std::string& fichier, QImage* image = nullptr, bool* reduite = nullptr);

// Nom d'export (".jpg" compris) de la personne courante ; vide quand le genre n'en donne pas.
// Les séparateurs de dossier et les caractères de commande y deviennent "_".
void NomFichierExportPhotoEleve(int genre, const std::string& delimiteur, std::string& nom);
void NomFichierExportPhotoProfesseur(int genre, const std::string& delimiteur, std::string& nom);
// Les noms qu'un lancement d'export a écrits, d'une classe (d'un groupe) à l'autre : un nom n'est
// écrit qu'une fois, pour le premier élève qui le porte.
struct TNomsExportPhotos {
    std::map<std::string, uint32_t> Ecrits;  // nom de fichier → Ident de l'élève dont il tient la photo
    std::vector<std::string> Homonymes;      // élèves passés : leur nom était écrit pour un autre élève
    std::set<uint32_t> IdentsHomonymes;      // chacun listé une fois, même tenu par plusieurs classes
};
// Chaque fichier est écrit à côté puis renommé : un fichier du même nom reste entier tant que le
// nouveau ne l'est pas. Sans `ecartes`, le premier élève sans nom, homonyme d'un élève déjà écrit ou
// fichier non écrit arrête l'export (faux) ; avec, il y est listé (nom de l'élève ou du fichier) et
// l'export continue. Avec `noms`, les homonymes y sont listés plutôt que dans `ecartes` et un élève
// déjà écrit par le lancement n'est ni réécrit ni recompté. `nombre` compte les fichiers écrits.
bool ExporterToutesPhotosElevesClasse(uint32_t classe, const std::string& dossier, int genre, int& nombre,
                                      const std::string& delimiteur, std::vector<std::string>* ecartes = nullptr,
                                      TNomsExportPhotos* noms = nullptr);
bool ExporterToutesPhotosElevesGroupe(uint32_t groupe, const std::string& dossier, int genre, int& nombre,
                                      const std::string& delimiteur, std::vector<std::string>* ecartes = nullptr,
                                      TNomsExportPhotos* noms = nullptr);

// Vrai quand un fichier a été supprimé.
bool SupprimerPhotoEleveCourant();
bool SupprimerPhotoEleve(uint32_t eleve);
void SupprimerPhotoProfesseurCourant();
void SupprimerPhotoProfesseur(uint32_t professeur);
bool SupprimerPhotosTableauEleves(const LongSet& eleves);
bool SupprimerPhotosTableauProfesseurs(const LongSet& professeurs);
bool SupprimerPhotosElevesTableauClasses(const LongSet& classes);
bool SupprimerPhotosElevesTableauGroupes(const LongSet& groupes);
bool SupprimerPhotosProfesseursTableauClasses(const LongSet& classes);

// Module : le dossier d'échange au dossier du programme, les crochets des tables posés.
void InitialiserStockagePhotos();
void FinaliserStockagePhotos();

} // namespace tvl
