/*
 * Maps the roles and buffs of the event data to the English text that the transcript shows. Both
 * overloads are plain lookups without state, each with a general phrase for a value that has no
 * case. Screenplay uses the role's text as the speaker of a line and the buff's text as the start
 * of a sentence.
 */
#include "standin/battle_map/shown_names.hpp"

namespace warscript::standin {

// The result is for display only and cannot be turned back into a role, since two roles can share
// a name. Code that has to tell roles apart compares the enumerators, as the embedding example
// does to pick out one speaker.
std::string shownName(Role role) {
  // There is no default case, so a compiler that checks switches over enumerations can point out a
  // role that was added without a name. A default would silence that.
  switch (role) {
    case ROLE_SIMING: return "Siming";
    case ROLE_HUANGJIN: return "Yellow Turban";
    case ROLE_JINDISHOUWEI: return "Runaway Guard";
    case ROLE_ZHANGBAO: return "Zhang Bao";
    case ROLE_ZHANGJIAO: return "Zhang Jiao";
    // The ü takes more than one byte in UTF-8, so code that pads or cuts these names must not
    // count bytes as letters.
    case ROLE_LVBU: return "Lü Bu";
    case ROLE_LIRU: return "Li Ru";
    case ROLE_HUANGUAN: return "Eunuch";
    case ROLE_DONGZHUO: return "Dong Zhuo";
    case ROLE_SHIFA: return "Adept";
    case ROLE_GONGSUNZAN: return "Gongsun Zan";
    // A separate role with its own text, so a reader can tell its lines from those of `ROLE_LVBU`.
    case ROLE_MOLVBU: return "Demon Lü Bu";
    case ROLE_YUANSHU: return "Yuan Shu";
    case ROLE_JILING: return "Ji Ling";
    case ROLE_LINGPAI: return "Warden";
    case ROLE_CHENGONG: return "Chen Gong";
    case ROLE_CAO: return "Cao Cao";
    case ROLE_GUOJIA: return "Guo Jia";
    // Gives the same text as `ROLE_GUANYU` further down. In the transcript the two speak as one
    // person.
    case ROLE_WEIGUANYU: return "Guan Yu";
    case ROLE_YANLIANG: return "Yan Liang";
    case ROLE_WENCHOU: return "Wen Chou";
    case ROLE_YUANSHAO: return "Yuan Shao";
    case ROLE_CHUNYUQIONG: return "Chunyu Qiong";
    case ROLE_ZHANGHE: return "Zhang He";
    case ROLE_ZHANGFEI: return "Zhang Fei";
    case ROLE_CHUANLING: return "Messenger";
    case ROLE_LIUBEI: return "Liu Bei";
    case ROLE_XIANDI: return "Emperor Xian";
    case ROLE_GANSI: return "Death Guard";
    case ROLE_XUCHU: return "Xu Chu";
    case ROLE_LIUBIAO: return "Liu Biao";
    // The text can hold more than the enumerator does, so it cannot be built from the enumerator's
    // name.
    case ROLE_LIANG: return "Zhuge Liang";
    case ROLE_HUANGZU: return "Huang Zu";
    case ROLE_WENPIN: return "Wen Pin";
    case ROLE_GUANYU: return "Guan Yu";
    case ROLE_SUNQUAN: return "Sun Quan";
    case ROLE_LAOTOUA: return "Old Man";
    case ROLE_LAOTOUB: return "Greybeard";
    // The apostrophe is the typographic one, not the ASCII character, so a search for the plain
    // form will not find this name.
    case ROLE_BEIRONGA: return "Soldier’s Wife";
    case ROLE_BEIRONGB: return "Conscript";
    case ROLE_MACHAO: return "Ma Chao";
    case ROLE_HANSUI: return "Han Sui";
    case ROLE_MATENG: return "Ma Teng";
    case ROLE_ZHANGSONG: return "Zhang Song";
    case ROLE_ZHANGREN: return "Zhang Ren";
    case ROLE_DENGXIAN: return "Deng Xian";
    case ROLE_YANGHUAI: return "Yang Huai";
    case ROLE_MADAI: return "Ma Dai";
    case ROLE_LIUZHANG: return "Liu Zhang";
    case ROLE_XIANMU: return "Cult Matriarch";
    case ROLE_ZHANGLU: return "Zhang Lu";
    // Kept apart from `ROLE_ZHANGJIAO`, so the two are shown as different speakers.
    case ROLE_ZHANGJIAOHUN: return "Zhang Jiao’s Spirit";
    case ROLE_XIANREN: return "Immortal";
    case ROLE_MENGHUO: return "Meng Huo";
    case ROLE_ZHURONG: return "Lady Zhurong";
    case ROLE_CHELIJI: return "Cheliji";
    case ROLE_GONGSUNXIU: return "Gongsun Xiu";
    case ROLE_GONGSUNHUANG: return "Gongsun Huang";
    case ROLE_SHOUWEI: return "Prison Guard";
    case ROLE_QINYANG: return "Qin Yang";
    case ROLE_GONGSUNYUAN: return "Gongsun Yuan";
    case ROLE_SIMAYI: return "Sima Yi";
    case ROLE_SHIZHE: return "Demon Envoy";
    case ROLE_FUCHOU: return "Widow";
    case ROLE_ZHANGSI: return "Elder";
    case ROLE_ZHUHENG: return "Zhu Huan";
    case ROLE_LUKANG: return "Lu Kang";
    case ROLE_DINGFENG: return "Ding Feng";
    case ROLE_LUXUN: return "Lu Xun";
    case ROLE_ZHAOYUN: return "Zhao Yun";
    case ROLE_WEIYAN: return "Wei Yan";
    case ROLE_JIANGWEI: return "Jiang Wei";
    case ROLE_DONGCHUANWANG: return "King Dongcheon";
    case ROLE_GONGTINGSHOUWEI: return "Palace Guard";
    case ROLE_LIXIAOZHUANG: return "Li Xiaozhuang";
    case ROLE_BUNAIHOU: return "Marquis of Bunai";
    case ROLE_LISI: return "Li Si";
    // As with several others, the text does not follow the enumerator's spelling. Look a role up
    // by its case, not by its sound.
    case ROLE_LIUWUJU: return "Yu Okgu";
    case ROLE_NIUYOU: return "Yu Yu";
    case ROLE_SHANSHANGWANG: return "King Sansang";
    case ROLE_CANGZHULI: return "Chang Jori";
    case ROLE_YIBASU: return "Eul Paso";
    case ROLE_YANLIU: return "An Ryu";
    case ROLE_SIMAZHAO: return "Sima Zhao";
    case ROLE_SIMASHI: return "Sima Shi";
    case ROLE_DENGAI: return "Deng Ai";
    case ROLE_LISHENG: return "Li Sheng";
    case ROLE_HEYAN: return "He Yan";
    case ROLE_CAOSHUANG: return "Cao Shuang";
    case ROLE_MOHUANG: return "Demon Phoenix";
    case ROLE_YUANSHANG: return "Yuan Shang";
    case ROLE_ZHANGJI: return "Zhang Ji";
    case ROLE_ZHANGXIU: return "Zhang Xiu";
    case ROLE_ZOUSHI: return "Lady Zou";
    case ROLE_TADUN: return "Tadun";
  }
  // Must not be empty: `Screenplay::say` takes an empty speaker for narration, and the spoken line
  // would lose its quotation.
  return "A voice";
}

// Callers append to the result, as in "Coma takes effect.", so each text has to work as the
// subject of a singular sentence.
std::string shownName(Buff buff) {
  switch (buff) {
    case BUFF_CANDU: return "Residual Poison";
    case BUFF_CANYUZHOU: return "Disappointed";
    case BUFF_CUOBINGZHOU: return "Frustrated";
    case BUFF_DAIBINGZHOU: return "Coma";
    // The dot is part of the shown name and does not end a sentence.
    case BUFF_DIMINGCAN: return "Earth.Disable";
    case BUFF_DUNXINGSHU: return "Shadow";
    case BUFF_DUNYUSHU: return "Solid Shield";
    case BUFF_DUOBINGZHOU: return "Indolence";
    case BUFF_FANCESHU: return "Strike Back";
    case BUFF_FUNAOZHOU: return "Dementia";
    case BUFF_HUIGONGSHU: return "Revenge";
    case BUFF_MIETIANMIEDI: return "Aging";
    case BUFF_NUBAOSHU: return "Explosion";
    case BUFF_QIONGBINGDUWU: return "Misconduct";
    case BUFF_SHIXUESHU: return "Inspiration";
    case BUFF_TIANJIANGLONGZE: return "Dragon Fury";
    case BUFF_TIANMINGKUANG: return "Heaven.Maniac";
    case BUFF_TIANMINGSHENG: return "Heaven.Saint";
    case BUFF_WUZHONGSHENGYOU: return "Command";
    case BUFF_XIEDU: return "Evil Poison";
    case BUFF_YUBINGSHU: return "Natural Stab";
    // This enumerator and the next differ by a few letters but have unrelated texts, so take care
    // when editing either.
    case BUFF_ZENGBINGSHU: return "Sharp Edge";
    case BUFF_ZENGBUSHU: return "Divine Shield";
  }
  // Starts with a capital because it opens the sentence, as in "A spell ends."
  return "A spell";
}

}  // namespace warscript::standin
