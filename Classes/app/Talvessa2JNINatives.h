#pragma once
#include "common/Talvessa2JNI.h"

// The native methods the Java side calls, registered by Talvessa2JNI::startUp.
extern "C" {
void Java_org_talvessa_tv2_Talvessa2JNI_backButtonCallback(jni::Env* env, jni::jclass cls);
void Java_org_talvessa_tv2_Talvessa2JNI_setDeviceRegistrationId(jni::Env* env, jni::jclass cls, jni::jstring id);
jni::jstring Java_org_talvessa_tv2_Talvessa2JNI_getSbApiKey(jni::Env* env, jni::jclass cls);
void Java_org_talvessa_tv2_Talvessa2JNI_onFocusReturned(jni::Env* env, jni::jclass cls);
bool Java_org_talvessa_tv2_Talvessa2JNI_isKindle(jni::Env* env, jni::jclass cls);
void Java_org_talvessa_tv2_Talvessa2JNI_setCampaignId(jni::Env* env, jni::jclass cls, jni::jstring id);
void Java_org_talvessa_tv2_Talvessa2JNI_setInviteId(jni::Env* env, jni::jclass cls, jni::jstring id);
void Java_org_talvessa_tv2_Talvessa2JNI_setIdentityId(jni::Env* env, jni::jclass cls, jni::jstring id);
// A platform callback text (the video-finished report among them) for the callback handler.
int32_t Java_org_talvessa_tv2_Talvessa2JNI_nativeCallback(jni::Env* env, jni::jclass cls, jni::jstring text);
// The game services' sign-in results, handed to the main thread.
void Java_org_talvessa_tv2_GameCenterJNI_onGPGSSignInSucceeded(jni::Env* env, jni::jclass cls);
void Java_org_talvessa_tv2_GameCenterJNI_onGPGSSignOutSucceeded(jni::Env* env, jni::jclass cls);
void Java_org_talvessa_tv2_GameCenterJNI_onGPGSSignInFailed(jni::Env* env, jni::jclass cls);
}
