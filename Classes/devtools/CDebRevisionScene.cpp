/*
 * Shows one long fixed text in a scrolling area, with a button that leads back to a new script
 * list. initialize() clears the work layer, sets up the scroll area, then adds the button and the
 * text to the same content layer. Touches reach the button through onTouchEnded(), which passes
 * them to the button set. The text itself is built once and shared by every instance of the scene.
 */
#include "devtools/CDebRevisionScene.h"

#include "common/CommonUtils.h"
#include "constants/ColorPalette.h"
#include "devtools/CDebScriptListScene.h"
#include "label/Label.h"
#include "player/UserFontSetting.h"
#include "ui/LayerManager.h"
#include "ui/LayerScrollCreater.h"
#include "ui/StringLabel.h"

// The string is a function-local static, constructed on the first call and kept until the program
// ends, so the returned reference stays valid after a scene is gone. Callers get the same object
// each time.
const std::string& CDebRevisionScene::revisionText() {
    // Each block is a heading line, its indented notes and an empty line. The literals are joined
    // by the compiler without separators, so each needs its own \n; a missing one would run two
    // notes together. New blocks belong at the top to keep the order.
    static const std::string text =
        "スクリプトエンジン 更新履歴\n"
        "\n"
        "2018/2/06\n"
        "    ・調査用スクリプトをリストの先頭に追加\n"
        "    ・画面遷移の許可／禁止をリスト間で共有\n"
        "    ・スクリプト2 の一覧ファイル（_script_list.csv）の読み込みを追加\n"
        "    ・一覧ファイルの // 以降をコメントとして無視\n"
        "\n"
        "2018/2/02\n"
        "    ・BGM_0001 のフェード時間を秒単位の小数で指定可能に\n"
        "    ・WAIT_0000 がスキップ中に待たないよう修正\n"
        "    ・誤字修正\n"
        "\n"
        "2018/1/30\n"
        "    ・PICT_0000 で同じ名前の絵を置き換えた時に位置を引き継ぐように変更\n"
        "    ・絵の位置を中央基準で指定可能に\n"
        "    ・画面外に出た絵を自動で消去\n"
        "\n"
        "2018/1/26\n"
        "    ・スクリプトリスト2 に属性ボタンを追加\n"
        "    ・属性の組み合わせを or／and で切り替え\n"
        "    ・属性の選択状態をアプリ終了まで保持\n"
        "\n"
        "2018/1/23\n"
        "    ・メニューのスキップ確認ダイアログの文言を変更\n"
        "    ・スキップ後に画面が暗いまま残る不具合を修正\n"
        "\n"
        "2018/1/19\n"
        "    ・SE_0000 で共通SEとジングルを番号で指定可能に\n"
        "    ・SE の停止コマンドを追加\n"
        "\n"
        "2018/1/16\n"
        "    ・文字送り矢印の点滅周期を調整\n"
        "    ・改行の直後に文字送り矢印が出ない不具合を修正\n"
        "\n"
        "2018/1/12\n"
        "    ・FADEIN_000／FADEOUT_000 に色指定（R&G&B）を追加\n"
        "    ・フェードの時間を0秒にした時に一瞬で切り替える\n"
        "\n"
        "2018/1/09\n"
        "    ・スクリプトの読み込み失敗時にログへファイル名を出力\n"
        "\n"
        "2017/12/26\n"
        "    ・SYSST_00／SYSST_01 でシステムUIの表示を切り替え\n"
        "    ・CMD_STOP で以降のコマンドを止めて入力待ち\n"
        "    ・システムUIの状態をメニューに反映\n"
        "\n"
        "2017/12/22\n"
        "    ・立ち絵の表示位置をユニットマスタの表示オフセットから計算\n"
        "    ・立ち絵の基準を顔／足元で切り替え\n"
        "\n"
        "2017/12/19\n"
        "    ・顔アイコン付きのメッセージウィンドウを追加\n"
        "    ・名前欄が空の時は名前枠を出さないように変更\n"
        "\n"
        "2017/12/15\n"
        "    ・背景の切り替えにクロスフェードを追加\n"
        "\n"
        "2017/12/12\n"
        "    ・選択肢の結果でスクリプトを分岐\n"
        "    ・分岐先のラベルが無い時は次の行へ進む\n"
        "    ・選択肢のボタン数を最大4つに変更\n"
        "\n"
        "2017/12/08\n"
        "    ・画面揺れ（SHAKE_000）の強さと時間を指定可能に\n"
        "\n"
        "2017/12/05\n"
        "    ・エフェクト再生コマンドを追加\n"
        "    ・エフェクト終了待ちを追加\n"
        "    ・エフェクトの表示位置をUI座標で指定\n"
        "\n"
        "2017/12/01\n"
        "    ・マスク帯（レターボックス）の表示／非表示を追加\n"
        "    ・マスク帯の色を黒に固定\n"
        "\n"
        "2017/11/28\n"
        "    ・スクリプトの連結（次のスクリプトの読み込み）に対応\n"
        "    ・連結先のあらすじをメニューに表示\n"
        "\n"
        "2017/11/24\n"
        "    ・オート送りの速度を3段階に変更\n"
        "    ・オート中のタップでオートを解除\n"
        "    ・オート送りの状態をメニューに表示\n"
        "\n"
        "2017/11/21\n"
        "    ・ログ画面を追加（最大100行）\n"
        "    ・ログ画面のスクロールバーを追加\n"
        "\n"
        "2017/11/17\n"
        "    ・BGM_0000 のループ指定を追加\n"
        "    ・BGM の音量をオプション設定に合わせる\n"
        "\n"
        "2017/11/14\n"
        "    ・立ち絵の明暗（話者以外を暗くする）を追加\n"
        "    ・立ち絵の反転表示を追加\n"
        "    ・立ち絵の拡大率を指定可能に\n"
        "\n"
        "2017/11/10\n"
        "    ・メッセージの表示速度をオプション設定に合わせる\n"
        "\n"
        "2017/11/07\n"
        "    ・WAIT_0000 をフレーム単位に変更\n"
        "\n"
        "2017/11/02\n"
        "    ・PICT_0000 のレイヤー指定（bg／chara／fg）を追加\n"
        "    ・絵の差し替え時のフェード時間を追加\n"
        "\n"
        "2017/10/27\n"
        "    ・メッセージウィンドウの表示／非表示を追加\n"
        "\n"
        "2017/10/24\n"
        "    ・タップによる文字送りを追加\n"
        "    ・長押しで早送り\n"
        "    ・早送り中は WAIT_0000 を短縮\n"
        "\n"
        "2017/10/19\n"
        "    ・コマンド行の書式を「*,type=名前,param=値:値:…,#」に統一\n"
        "    ・空行と # 以降を無視\n"
        "\n"
        "2017/10/13\n"
        "    ・STOP でタップ待ち\n"
        "    ・スクリプト終了時に次の画面へ遷移\n"
        "\n"
        "2017/10/06\n"
        "    ・PICT_0000／BGM_0000 を追加\n"
        "\n"
        "2017/10/02\n"
        "    ・スクリプトエンジン初版\n"
        "\n";
    return text;
}

void CDebRevisionScene::initialize() {
    clearWorkLayer();
    // The content is 1100 high in a window of 900, so it is 200 taller than what fits. Both
    // heights are fixed numbers and are not measured from the text.
    CSetVScrollLayer scroll;
    scroll.area = engine::Rect(10, 140, 600, 900);
    scroll.layerId = CONTENT_LAYER;
    // The bar has a layer of its own, apart from the content that scrolls.
    scroll.scrollBarLayerId = BAR_LAYER;
    scroll.contentHeight = 1100;
    scroll.setup();

    // Placed on the content layer, so it belongs to the scrolled content and is hit-tested on that
    // same layer. Its rectangle equals that of the button in the first list which opens this
    // scene.
    _buttons.setDebButton(CONTENT_LAYER, StringLabel::init("戻る", COLOR_WHITE, 52), engine::Rect(400, 210, 350, 52),
                          [this] { changeScene(createCDebScriptListScene()); });

    // The font name comes from the user's font setting, while the size is fixed at 24.
    _text = engine::Label::createWithSystemFont(revisionText(), UserFontSetting::shared()->getFontName(), 24);
    // Creation can fail; the scene then still has its button, and getTextLabel() returns null.
    if (_text) {
        _text->setAlignment(engine::TextHAlignment::LEFT);
        // With the anchor at the top left, the position below names the corner where the first
        // line starts and the text grows downwards from it. A centred anchor would move the start
        // whenever a note is added.
        _text->setAnchorPoint(engine::Vec2(0, 1));
        _text->setColor(COLOR_WHITE);
        _text->setPosition(engine::Vec2(50, 936));
        LayerManager::getInstance()->addChild(CONTENT_LAYER, _text);
    }
}

// The base scene sees the touch first. The button comes last because its callback may change the
// scene, and nothing here touches members afterwards.
void CDebRevisionScene::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    GameScene::onTouchEnded(touch, event);
    _buttons.onTouchEnded(touch);
}
