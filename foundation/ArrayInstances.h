#pragma once
// Ce que partagent les instances du modèle des tableaux : déclaration des classes nommées d'une
// instance (extensible, paginée, fixe), leur définition dans le source de l'instance, et les aides
// des méthodes d'élément (trace d'un élément, lecture vérifiée, textes des nombres).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "foundation/ArrayTemplate.h"

namespace tvl {

namespace detail_tableaux {
[[noreturn]] void FluxInvalide(const char* quoi);
int64_t OctetsRestants(IFormatter* f);
} // namespace detail_tableaux

// Trace d'un élément étiqueté : balise "Element" avec l'étiquette, puis une ligne par valeur.
std::string TracerElementEtiquete(const char* etiquette, const char* nom, const std::string& valeur,
                                  TCustomTraceur* traceur);
// La même balise avec plusieurs lignes, dans l'ordre donné.
std::string TracerElementEtiquete(const char* etiquette,
                                  std::initializer_list<std::pair<const char*, std::string>> lignes,
                                  TCustomTraceur* traceur);
// Le texte général d'un réel : au plus 15 chiffres significatifs, la forme la plus courte, virgule
// décimale, notation scientifique pour les très grandes et très petites valeurs (1,5E-7).
std::string TexteReelGeneral(double v);
// Date et heure d'un TDateTime : "jj/mm/aaaa hh:nn:ss", sans l'heure à minuit.
std::string TexteDateHeure(double v);

// Lectures d'un élément : un flux trop court lève rtl::EReadError.
bool LireBooleenElement(IFormatter* f);
int32_t LireEntierElement(IFormatter* f);
uint32_t LireCardinalElement(IFormatter* f);
int64_t LireInt64Element(IFormatter* f);
double LireDoubleElement(IFormatter* f);
std::string LireChaineElement(IFormatter* f);
std::u16string LireChaineLargeElement(IFormatter* f);

// Réels : tolérance absolue de 1e-9 (Double, Single), relative de 1e-12 avec ce plancher (Real).
int ComparerReelsAbsolu(double a, double b);
int ComparerReelsRelatif(double a, double b);
// Textes dans l'ordre de la collation du programme, casse ignorée.
int ComparerTextes(const std::string& a, const std::string& b);
int ComparerTextesLarges(const std::u16string& a, const std::u16string& b);
// Texte large ramené à la page de code 1252 ('?' pour ce qu'elle n'a pas).
std::string TexteLargeEn1252(const std::u16string& s);

// Initialisation du module : enregistre par leur nom les classes des instances.
void InitialiserTableaux();

template <class T> inline int ComparerValeurs(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }

} // namespace tvl

// Déclare TArrayOf<Suffixe>, TPagedArrayOf<Suffixe> et TFixedArrayOf<Suffixe> sur les méthodes M.
#define TVL_DECLARER_TABLEAU_EXTENSIBLE(NomClasse, M)                                                         \
    extern template class TCustomArrayModele<M>;                                                             \
    extern template class TArrayModele<M>;                                                                   \
    class NomClasse : public TArrayModele<M> {                                                               \
        TVL_CLASSE(NomClasse)                                                                                \
    public:                                                                                                  \
        explicit NomClasse(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false) \
            : TArrayModele<M>(elementsParPage, dynamique, libererElements) {}                                \
        explicit NomClasse(TVierge) : TArrayModele<M>(1, false, false) {}                                    \
        static NomClasse* CreerTableau(int32_t elementsParPage, bool dynamique, bool libererElements) {      \
            return new NomClasse(elementsParPage, dynamique, libererElements);                               \
        }                                                                                                    \
    };

#define TVL_DECLARER_TABLEAUX_NOMMES(Extensible, Pagine, Fixe, M)                                           \
    TVL_DECLARER_TABLEAU_EXTENSIBLE(Extensible, M)                                                           \
    extern template class TFixedArrayModele<M>;                                                              \
    extern template class TPagedArrayModele<M, Extensible>;                                                  \
    class Pagine : public TPagedArrayModele<M, Extensible> {                                                 \
        TVL_CLASSE(Pagine)                                                                                   \
    public:                                                                                                  \
        explicit Pagine(int32_t elementsParPage = 32, bool dynamique = true, bool libererElements = false)   \
            : TPagedArrayModele<M, Extensible>(elementsParPage, dynamique, libererElements) {}               \
        explicit Pagine(TVierge) : TPagedArrayModele<M, Extensible>(1, false, false) {}                      \
    };                                                                                                       \
    class Fixe : public TFixedArrayModele<M> {                                                               \
        TVL_CLASSE(Fixe)                                                                                     \
    public:                                                                                                  \
        /* CreateFixe */                                                                                     \
        explicit Fixe(int32_t taille = 0, bool libererElements = false)                                      \
            : TFixedArrayModele<M>(taille, libererElements) {}                                               \
        explicit Fixe(TVierge) : TFixedArrayModele<M>(0, false) {}                                           \
    };

#define TVL_DECLARER_TABLEAUX(Suffixe, M)                                                                    \
    TVL_DECLARER_TABLEAUX_NOMMES(TArrayOf##Suffixe, TPagedArrayOf##Suffixe, TFixedArrayOf##Suffixe, M)

// Dans le source de l'instance, après #include "foundation/ArrayTemplateImpl.h".
#define TVL_DEFINIR_TABLEAU_EXTENSIBLE(NomClasse, M)                                                         \
    template class TCustomArrayModele<M>;                                                                    \
    template class TArrayModele<M>;                                                                          \
    TVL_DEFINIR_CLASSE(NomClasse, TCustomArray, CreerInstance<NomClasse>, CreerVierge<NomClasse>)

#define TVL_DEFINIR_TABLEAUX_NOMMES(Extensible, Pagine, Fixe, M)                                            \
    TVL_DEFINIR_TABLEAU_EXTENSIBLE(Extensible, M)                                                            \
    template class TFixedArrayModele<M>;                                                                     \
    template class TPagedArrayModele<M, Extensible>;                                                         \
    TVL_DEFINIR_CLASSE(Pagine, TCustomArray, CreerInstance<Pagine>, CreerVierge<Pagine>)                     \
    TVL_DEFINIR_CLASSE(Fixe, TCustomArray, CreerInstance<Fixe>, CreerVierge<Fixe>)

#define TVL_DEFINIR_TABLEAUX(Suffixe, M)                                                                     \
    TVL_DEFINIR_TABLEAUX_NOMMES(TArrayOf##Suffixe, TPagedArrayOf##Suffixe, TFixedArrayOf##Suffixe, M)

#define TVL_ENREGISTRER_TABLEAUX(Suffixe)                                                                    \
    do {                                                                                                     \
        TGestionnaireNomsDeClasse::EnregistrerClasse(TArrayOf##Suffixe::Classe());                           \
        TGestionnaireNomsDeClasse::EnregistrerClasse(TPagedArrayOf##Suffixe::Classe());                      \
        TGestionnaireNomsDeClasse::EnregistrerClasse(TFixedArrayOf##Suffixe::Classe());                      \
    } while (0)
